/*
 * Reads sound effects and songs from data nodes into the structures that render them. Fields
 * fetches values by key and remembers the keys, Number holds each value to its limits, and
 * ParseText passes notation on to the parser. A voice is read the same way for a layer of an
 * effect and for an instrument of a song. Songs read their instruments first, because the sections
 * are parsed with the instruments' hit pitches and leave their notes with them. Mistakes are
 * reported through Fail on the node at fault, which ends the reading.
 */
#include "content/audio/Recipes.h"

#include <fmt/format.h>

#include <algorithm>

namespace Hexpop::Synthesis
{

namespace
{
using Vantra::DataNode;

struct Limits
{
    float lowest;
    float highest;
};

constexpr Limits delay{0, 10};
// The lower end is above 0, so a duration of 0 can only mean that the recipe gave none.
constexpr Limits duration{0.001f, 10};
constexpr Limits interval{-48, 48};
constexpr Limits share{0, 1};
constexpr Limits gain{0, 4};
constexpr Limits resonance{0.3f, 50};
constexpr Limits pan{-1, 1};
constexpr Limits tempo{30, 300};
constexpr Limits swing{0, 0.5f};
// The headroom keeps resampling from clipping.
constexpr Limits peak{-60, -1};

float Number(const DataNode& node, Limits limits)
{
    const float value = node.AsFloat();
    // Written so that NaN, which fails both comparisons, is refused as well.
    if (value >= limits.lowest && value <= limits.highest)
        return value;
    node.Fail(fmt::format("must be from {} to {}", limits.lowest, limits.highest));
}

// Reads the fields of a map and notes which were asked for, so that any other can be reported as a misspelling.
class Fields
{
public:
    explicit Fields(const DataNode& map) : map(map) {}

    const DataNode* Optional(std::string_view key)
    {
        // Noted even if the map lacks the key, since the list holds what may appear and not what
        // does.
        known.push_back(key);
        return map.Find(key);
    }

    const DataNode& Required(std::string_view key)
    {
        known.push_back(key);
        return map[key];
    }

    // Leaves `value` as it was if the key is absent, so the defaults are those of the structure
    // being filled.
    void Read(std::string_view key, float& value, Limits limits)
    {
        if (const DataNode* node = Optional(key))
            value = Number(*node, limits);
    }

    void Read(std::string_view key, bool& value)
    {
        if (const DataNode* node = Optional(key))
            value = node->AsBool();
    }

    // Call this after the last read: a field asked for later would still count as unknown here.
    void RejectOthers() const
    {
        for (const DataNode& entry : map.Entries())
            if (std::ranges::find(known, entry.key()) == known.end())
                entry.Fail("is not a known field");
    }

private:
    const DataNode& map;
    std::vector<std::string_view> known;
};

// Gives a mistake in the notation the place of its node.
auto ParseText(const DataNode& node, auto parse)
{
    try
    {
        return parse(node.AsText());
    }
    catch (const std::invalid_argument& error)
    {
        // Only std::invalid_argument is translated; other exceptions, among them those of
        // DataNode, pass through unchanged.
        node.Fail(fmt::format("has a mistake: {}", error.what()));
    }
}

Phrase ReadPhrase(const DataNode& node, float hitFrequency = 0)
{
    return ParseText(node, [&](std::string_view text) { return ParsePhrase(text, hitFrequency); });
}

// The result refers to an entry of the static table, so a voice can keep its address.
const Timbre& ReadTimbre(const DataNode& node)
{
    const auto found = std::ranges::find(Timbres(), node.AsText(), &Timbre::name);
    if (found == Timbres().end())
        node.Fail(fmt::format("names the unknown timbre '{}'", node.AsText()));
    return *found;
}

// Takes the caller's Fields and leaves RejectOthers to the caller, whose own fields share the map
// with those of the voice.
Voice ReadVoice(Fields& fields)
{
    Voice voice{&ReadTimbre(fields.Required("timbre"))};
    fields.Read("gain", voice.gain, gain);
    fields.Read("attack", voice.attack, duration);
    fields.Read("decay", voice.decay, duration);
    fields.Read("release", voice.release, duration);
    fields.Read("bend", voice.bend, interval);
    fields.Read("glide", voice.glide, duration);
    fields.Read("vibrato", voice.vibrato, interval);
    fields.Read("chorus", voice.chorus, share);
    fields.Read("resonance", voice.resonance, resonance);
    return voice;
}

SoundEffect::Layer ReadLayer(const DataNode& node)
{
    Fields fields(node);
    // The phrase is read without a hit frequency, so "x" and "o" are mistakes in a layer.
    SoundEffect::Layer layer{ReadVoice(fields), ReadPhrase(fields.Required("pitch"))};
    // The decay is the default and has to be copied before "hold" is read, which may replace it.
    layer.hold = layer.voice.decay;
    fields.Read("at", layer.at, delay);
    fields.Read("step", layer.step, delay);
    fields.Read("hold", layer.hold, duration);
    fields.RejectOthers();
    if (layer.hold == 0)
        node.Fail("has a layer that needs a decay or a hold");
    return layer;
}

// An instrument with what only the reader needs to know of it.
struct Player
{
    std::string name;
    Song::Instrument instrument;
    float hitFrequency = 0;
};

Player ReadPlayer(const DataNode& node)
{
    Fields fields(node);
    Player player{node.key(), {ReadVoice(fields)}};
    Song::Instrument& instrument = player.instrument;
    fields.Read("pan", instrument.pan, pan);
    fields.Read("echo", instrument.echo, share);
    fields.Read("sustain", instrument.sustain);
    fields.Read("dry", instrument.dry);
    // Used only for "x" and "o" steps; without this field it stays 0, and ParseStep refuses them.
    if (const DataNode* pitch = fields.Optional("pitch"))
        player.hitFrequency = ParseText(*pitch, ParsePitch);
    fields.RejectOthers();
    // Without sustain the decay decides how long a note is held, so one of the two must be given.
    if (!instrument.sustain && instrument.voice.decay == 0)
        node.Fail("needs a decay or sustain");
    return player;
}

Player& FindPlayer(std::vector<Player>& players, const DataNode& part)
{
    const auto found = std::ranges::find(players, part.key(), &Player::name);
    if (found == players.end())
        part.Fail("is not one of the instruments");
    return *found;
}

// Hands a section's notes to the players and returns its bars: those of the longest part, while shorter ones repeat.
int AppendSection(const DataNode& section, int firstBar, std::vector<Player>& players)
{
    std::vector<std::pair<const DataNode*, Phrase>> parts;
    int bars = 0;
    // All parts are parsed before any note is handed out, because the longest one decides how
    // often the others repeat.
    for (const DataNode& part : section.Entries())
    {
        parts.emplace_back(&part, ReadPhrase(part, FindPlayer(players, part).hitFrequency));
        bars = std::max(bars, parts.back().second.bars);
    }

    for (const auto& [part, phrase] : parts)
    {
        // In a section of 4 bars, a part of 2 is played twice, while one of 3 fails, as 4 % 3 is
        // 1.
        if (bars % phrase.bars != 0)
            part->Fail(fmt::format("has {} bars, which do not go evenly into the section's {}", phrase.bars, bars));

        // Phrases count from their own first bar, so each copy of a note is moved by the bar at
        // which its repeat begins.
        std::vector<Note>& notes = FindPlayer(players, *part).instrument.notes;
        for (int bar = firstBar; bar < firstBar + bars; bar += phrase.bars)
            for (const Note& note : phrase.notes)
                notes.emplace_back(note).start += bar;
    }
    return bars;
}
}

SoundEffect ReadSoundEffect(const DataNode& root)
{
    Fields fields(root);
    SoundEffect sound;
    sound.peak = Number(fields.Required("peak"), peak);
    fields.Read("reverb", sound.reverb, share);
    if (const DataNode* variants = fields.Optional("variants"))
        for (const DataNode& variant : variants->Items())
            sound.variants.push_back(Number(variant, interval));
    for (const DataNode& layer : fields.Required("layers").Items())
        sound.layers.push_back(ReadLayer(layer));
    fields.RejectOthers();
    // Checked after RejectOthers, so a misspelt field is reported before an empty list.
    if (sound.layers.empty())
        root["layers"].Fail("is empty");
    return sound;
}

Song ReadSong(const DataNode& root)
{
    Fields fields(root);
    Song song;
    song.tempo = Number(fields.Required("tempo"), tempo);
    song.peak = Number(fields.Required("peak"), peak);
    fields.Read("swing", song.swing, swing);
    fields.Read("reverb", song.reverb, share);

    std::vector<Player> players;
    for (const DataNode& instrument : fields.Required("instruments").Entries())
        players.push_back(ReadPlayer(instrument));

    const DataNode& sections = fields.Required("sections");
    // A section may be named more than once; each mention appends its notes again at the current
    // end of the song.
    for (const DataNode& name : fields.Required("order").Items())
    {
        const DataNode* section = sections.Find(name.AsText());
        if (!section)
            name.Fail(fmt::format("names the unknown section '{}'", name.AsText()));
        // The old count is the section's first bar: after one of 4 bars, a section of 2 starts at
        // bar 4 and brings the song to 6.
        song.bars += AppendSection(*section, song.bars, players);
    }
    fields.RejectOthers();
    // Render wraps the song around at its length, so that length must not be 0.
    if (song.bars == 0)
        root["order"].Fail("has nothing to play");

    // The names and hit pitches have served their purpose and stay behind; the notes move along
    // with the instruments.
    for (Player& player : players)
        song.instruments.push_back(std::move(player.instrument));
    return song;
}

}
