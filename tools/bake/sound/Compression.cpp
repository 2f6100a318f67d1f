#include "bake/sound/Compression.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

#include "engine/runtime/Errors.h"

namespace bake {

namespace {

/// Vorbis's own scale, from -0.1 to 1. At 0.4 (about 120 kbit/s for the themes) the music keeps its level to 0.03 dB
/// and each octave up to 16 kHz to 0.4 dB; at 0.2 the octave above that is 4 to 15 dB down, and at 0 it is gone.
constexpr float QUALITY = 0.4f;
/// Ogg would choose one at random, and the same music would bake to other bytes each time.
constexpr int SERIAL_NUMBER = 0x5a454d4c;
constexpr long BLOCK = 4096;  ///< Samples handed to the encoder at once.
constexpr float FULL_SCALE = 32768;

/// Everything that the encoder has finished, page by page.
class Writer {
public:
    Writer(int channels, int rate) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, rate, QUALITY) != 0) {
            vorbis_info_clear(&_info);
            throw FormatError("The sound can't be compressed at its rate.");
        }
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, SERIAL_NUMBER);

        ogg_packet header{}, comments{}, codebooks{};
        vorbis_analysis_headerout(&_state, &_comment, &header, &comments, &codebooks);
        for (ogg_packet* packet : {&header, &comments, &codebooks}) {
            ogg_stream_packetin(&_stream, packet);
        }
        // The audio starts on a page of its own.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            Append(page);
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    /// Every channel's values, as `count` samples; no more afterwards.
    void Write(std::span<const std::int16_t> values, int channels) {
        const long count = static_cast<long>(values.size()) / channels;
        for (long start = 0; start < count; start += BLOCK) {
            const long samples = std::min(BLOCK, count - start);
            float** buffer = vorbis_analysis_buffer(&_state, static_cast<int>(samples));
            for (long index = 0; index < samples; ++index) {
                for (int channel = 0; channel < channels; ++channel) {
                    buffer[channel][index] = values[(start + index) * channels + channel] / FULL_SCALE;
                }
            }
            vorbis_analysis_wrote(&_state, static_cast<int>(samples));
            Drain();
        }
        vorbis_analysis_wrote(&_state, 0);  // The end, which marks the stream's exact length.
        Drain();
    }

    Bytes Take() { return std::move(_bytes); }

private:
    void Drain() {
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&_stream, &page) != 0;) {
                    Append(page);
                }
            }
        }
        for (ogg_page page; ogg_stream_eos(&_stream) && ogg_stream_flush(&_stream, &page) != 0;) {
            Append(page);
        }
    }

    void Append(const ogg_page& page) {
        _bytes.insert(_bytes.end(), page.header, page.header + page.header_len);
        _bytes.insert(_bytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    Bytes _bytes;
};

}  // namespace

Bytes Compress(std::span<const std::int16_t> values, int channels, int rate) {
    Writer writer(channels, rate);
    writer.Write(values, channels);
    return writer.Take();
}

}  // namespace bake
