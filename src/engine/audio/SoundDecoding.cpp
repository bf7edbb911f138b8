/*
 * Reads a sound through the content index and turns Ogg Vorbis into a WAVE file held in memory.
 * DecodeSound picks the way by extension; DecodeVorbis lets vorbisfile pull the compressed bytes
 * through the Source callbacks and appends the samples block by block behind a header that is
 * rewritten once their length is known. The decoding state is local to each call, so calls on
 * different threads share none of it.
 */
#include "engine/audio/SoundDecoding.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Vantra
{

namespace fs = std::filesystem;

namespace
{

constexpr int sampleBytes = 2;
// A stop is noticed between reads, so this bounds the samples decoded after one: 16384 bytes are
// 4096 stereo frames.
constexpr std::size_t blockBytes = 16384;

// What vorbisfile reads the bytes of a file through.
struct Source
{
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t ReadSource(void* buffer, std::size_t size, std::size_t count, void* from)
{
    auto& source = *static_cast<Source*>(from);
    // Cut to what is left: with 100 bytes in all, a read of 64 at position 80 copies 20.
    const std::size_t length = std::min(size * count, source.bytes.size() - source.at);
    std::memcpy(buffer, source.bytes.data() + source.at, length);
    source.at += length;
    return size == 0 ? 0 : length / size;
}

int SeekSource(void* from, ogg_int64_t offset, int whence)
{
    auto& source = *static_cast<Source*>(from);
    const auto base = static_cast<ogg_int64_t>(whence == SEEK_CUR   ? source.at
                                               : whence == SEEK_END ? source.bytes.size()
                                                                    : 0);
    // Keeps the position between 0 and the size, without which the subtraction in ReadSource could
    // wrap. From SEEK_END in 100 bytes, -10 leads to 90 and 1 is refused.
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(source.bytes.size()))
        return -1;
    source.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellSource(void* from)
{
    return static_cast<long>(static_cast<Source*>(from)->at);
}

// Writes as many bytes as the type has, so callers cast to the exact width of the field; a wider
// type would shift all that follows.
template <class Number>
void Append(std::string& bytes, Number value)
{
    static_assert(std::endian::native == std::endian::little, "WAVE files are little-endian");
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The 44 bytes before the samples.
std::string WaveHeader(int channels, long rate, std::size_t sampleLength)
{
    constexpr std::uint32_t formatLength = 16;
    constexpr std::uint16_t integerSamples = 1;
    const auto frameBytes = static_cast<std::uint16_t>(channels * sampleBytes);
    std::string header = "RIFF";
    // This size leaves out the first 8 of the 44 header bytes: 1000 bytes of samples give 1036.
    Append(header, static_cast<std::uint32_t>(36 + sampleLength));
    header += "WAVEfmt ";
    Append(header, formatLength);
    Append(header, integerSamples);
    Append(header, static_cast<std::uint16_t>(channels));
    Append(header, static_cast<std::uint32_t>(rate));
    Append(header, static_cast<std::uint32_t>(rate * frameBytes));
    Append(header, frameBytes);
    Append(header, static_cast<std::uint16_t>(sampleBytes * 8));
    header += "data";
    Append(header, static_cast<std::uint32_t>(sampleLength));
    return header;
}

DecodedSound DecodeVorbis(std::string_view bytes, const std::stop_token& stop)
{
    Source source{bytes};
    OggVorbis_File vorbis;
    // There is no close function, because the bytes belong to the caller.
    const ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
    if (ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks) != 0)
        return {.error = "it is not an Ogg Vorbis file"};
    // Made only after a successful open, since a failed one leaves nothing for ov_clear to
    // release.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, &ov_clear);
    const vorbis_info* const info = ov_info(&vorbis, -1);

    // The samples follow the header, whose sizes are known at the end. The file is as built, so its length can be
    // trusted.
    std::string wave = WaveHeader(info->channels, info->rate, 0);
    const std::size_t headerBytes = wave.size();
    if (const ogg_int64_t frames = ov_pcm_total(&vorbis, -1); frames > 0)
        wave.reserve(headerBytes + static_cast<std::size_t>(frames * info->channels * sampleBytes));
    std::array<char, blockBytes> block;
    int section = 0;
    while (!stop.stop_requested())
    {
        constexpr int littleEndian = 0;
        constexpr int isSigned = 1;
        const long count = ov_read(&vorbis, block.data(), static_cast<int>(block.size()), littleEndian, sampleBytes,
                                   isSigned, &section);
        if (count == 0)
        {
            // The new header is as long as the placeholder, so the samples stay where they are.
            wave.replace(0, headerBytes, WaveHeader(info->channels, info->rate, wave.size() - headerBytes));
            return {.wave = std::move(wave)};
        }
        // A gap in the pages is skipped, as a player would.
        if (count == OV_HOLE)
            continue;
        if (count < 0)
            return {.error = "its Ogg Vorbis stream is damaged"};
        // A stream whose format changes midway would be heard at the wrong speed.
        if (ov_info(&vorbis, -1)->channels != info->channels || ov_info(&vorbis, -1)->rate != info->rate)
            return {.error = "its Ogg Vorbis streams differ in format"};
        wave.append(block.data(), static_cast<std::size_t>(count));
    }
    // Stopped: the partial samples are dropped, and the error stays empty because nothing failed.
    return {};
}

}

DecodedSound DecodeSound(const ContentIndex& index, const fs::path& folder, const fs::path& path, std::stop_token stop)
{
    // The bytes must stay alive here while DecodeVorbis reads them through a view.
    ContentIndex::Contents contents = index.Read(folder, path.lexically_relative(folder).generic_string());
    if (contents.damage)
        return {};
    if (path.extension() == ".ogg")
        return DecodeVorbis(contents.bytes, stop);
    return {.wave = std::move(contents.bytes)};
}

}
