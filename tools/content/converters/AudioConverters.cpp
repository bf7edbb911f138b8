#include "content/converters/AudioConverters.h"

#include "content/audio/Recipes.h"

#include <fmt/format.h>

namespace Hexpop::Content
{

std::vector<Product> ConvertSound(const std::vector<std::filesystem::path>& sources)
{
    const std::string name = sources.front().stem().string();
    const auto sound = Synthesis::ReadSoundEffect(Vantra::DataNode::ParseFile(sources.front().string()));
    const auto encode = [&](float semitones) { return Synthesis::EncodeWave(std::array{sound.Render(semitones)}); };
    if (sound.variants.empty())
        return {{fmt::format("sounds/{}.wav", name), encode(0)}};

    std::vector<Product> products;
    for (const float semitones : sound.variants)
        products.push_back({fmt::format("sounds/{}-{}.wav", name, products.size() + 1), encode(semitones)});
    return products;
}

std::vector<Product> ConvertSong(const std::vector<std::filesystem::path>& sources)
{
    const auto song = Synthesis::ReadSong(Vantra::DataNode::ParseFile(sources.front().string()));
    return {{fmt::format("music/{}.wav", sources.front().stem().string()), Synthesis::EncodeWave(song.Render())}};
}

}
