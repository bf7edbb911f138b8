/*
 * Turns channels of float samples into an Ogg Vorbis file held in a string, and such a string back
 * into channels. When encoding, samples enter the Vorbis analysis in slices and come out as
 * blocks; the blocks become packets, the packets gather in an Ogg stream, and its pages are
 * appended to one string. The header packets have to precede the audio, so the constructor writes
 * them.
 */
#include "content/audio/Signal.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Hexpop::Synthesis
{

namespace
{
// The encoder copies its input on the stack: the frames handed over at once are kept few.
constexpr std::size_t framesAtOnce = 1024;
constexpr int serialNumber = 1;
constexpr int decodedFramesAtOnce = 4096;

class VorbisEncoder
{
public:
    VorbisEncoder(std::size_t channels, float quality)
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channels), sampleRate, quality) != 0)
        {
            // The destructor does not run for an object whose constructor throws, so what has been
            // set up so far is cleared here.
            vorbis_comment_clear(&comment);
            vorbis_info_clear(&info);
            throw std::invalid_argument("The Vorbis encoder refuses these settings");
        }
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serialNumber);

        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        for (ogg_packet* header : {&identification, &comments, &codebooks})
            ogg_stream_packetin(&stream, header);
        // The audio must begin on a page of its own.
        WritePages(ogg_stream_flush);
    }

    ~VorbisEncoder()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // The libvorbis structures point at one another, so a copied encoder would refer to, and free,
    // parts of the one it came from.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Works once per encoder, hence the `&&`: it ends the stream and moves the bytes out. It needs
    // at least one channel, and the others must be no shorter than the first, whose length counts
    // for all.
    std::string Encode(std::span<const Signal> channels) &&
    {
        const std::size_t frames = channels.front().size();
        for (std::size_t start = 0; start < frames; start += framesAtOnce)
        {
            const std::size_t count = std::min(framesAtOnce, frames - start);
            float** const buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t channel = 0; channel < channels.size(); ++channel)
                std::copy_n(channels[channel].begin() + static_cast<std::ptrdiff_t>(start), count, buffers[channel]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            WritePackets();
        }
        // The last page's position tells the decoder how many samples of the last block are real, so the length is
        // kept to the sample.
        vorbis_analysis_wrote(&dsp, 0);
        WritePackets();
        WritePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    // A slice may complete no block or several, so both loops run until nothing is left.
    // `ogg_stream_pageout` holds packets back until there are enough for a page.
    void WritePackets()
    {
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
            {
                ogg_stream_packetin(&stream, &packet);
                WritePages(ogg_stream_pageout);
            }
        }
    }

    // With `ogg_stream_flush` as `takePage` a part-filled page comes out too, which the end of the
    // headers and the end of the audio need.
    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*))
    {
        ogg_page page;
        while (takePage(&stream, &page) != 0)
        {
            bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};
}

std::string EncodeVorbis(std::span<const Signal> channels, float quality)
{
    return VorbisEncoder(channels.size(), quality).Encode(channels);
}

std::vector<Signal> DecodeVorbis(const std::string& bytes)
{
    // The file lies over the memory of `bytes` and is opened for reading only, so the cast does
    // not lead to a write.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"),
                                                       &std::fclose);
    OggVorbis_File vorbis;
    if (!file || ov_open(file.get(), &vorbis, nullptr, 0) != 0)
        throw std::runtime_error("This is not an Ogg Vorbis file");
    // The decoder owns the file now, and closes it.
    std::ignore = file.release();
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, &ov_clear);

    std::vector<Signal> channels(static_cast<std::size_t>(ov_info(&vorbis, -1)->channels));
    float** decoded = nullptr;
    int section = 0;
    // The result is 0 at the end, which stops the loop, and negative for an error. `decoded`
    // points to the decoder's own memory, which the next call may reuse, so the frames are copied
    // out at once.
    while (const long frames = ov_read_float(&vorbis, &decoded, decodedFramesAtOnce, &section))
    {
        if (frames < 0)
            throw std::runtime_error("The Ogg Vorbis file is damaged");
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel].insert(channels[channel].end(), decoded[channel], decoded[channel] + frames);
    }
    return channels;
}

}
