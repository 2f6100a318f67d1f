/*
 * Encodes pictures with known colours and reads them back with libwebp's own decoders, so that
 * orientation, size, frame count and timing are checked on the finished file.
 */
#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include "drive/Pictures.h"
#include "engine/runtime/Errors.h"

namespace zemlin::drive {
namespace {

/// Red at the top, blue at the bottom: a picture turned upside down shows at once.
Image TopRedBottomBlue(int width, int height) {
    // Row 0 is the bottom: everything is filled blue, then the rows from half the height up turn
    // red, for 48 rows those from 24 to 47.
    Image image(width, height, {0, 0, 255, 255});
    for (int y = height / 2; y < height; ++y) {
        for (Color32& pixel : image.Row(y)) {
            pixel = {255, 0, 0, 255};
        }
    }
    return image;
}

TEST(Pictures, AStillPictureDecodesTheRightWayUpAndSmallerThanItsPixels) {
    const Image image = TopRedBottomBlue(64, 48);
    const Bytes file = EncodeWebp(image);
    // 64 x 48 pixels of 4 bytes are 12288 bytes, so the file must stay under 1228.
    EXPECT_LT(file.size(), 64u * 48 * 4 / 10);

    int width = 0;
    int height = 0;
    std::uint8_t* pixels = WebPDecodeRGBA(file.data(), file.size(), &width, &height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    const std::uint8_t* top = pixels + (4 * 64 + 8) * 4;      // A pixel in the fifth row from the top.
    const std::uint8_t* bottom = pixels + (43 * 64 + 8) * 4;  // And in the fifth from the bottom.
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[2], 60);
    EXPECT_LT(bottom[0], 60);
    EXPECT_GT(bottom[2], 200);
    WebPFree(pixels);
}

TEST(Pictures, AnAnimationLoopsOverEveryFrameAtItsTimes) {
    Animation animation(32, 32);
    animation.Add(Image(32, 32, {255, 255, 255, 255}), 0);
    animation.Add(TopRedBottomBlue(32, 32), 100);
    animation.Add(Image(32, 32, {0, 0, 0, 255}), 200);
    // A frame of another size is refused, and the count of 3 below shows that it left nothing
    // behind.
    EXPECT_THROW(animation.Add(Image(16, 32), 300), ArgumentRangeError);
    const Bytes file = animation.Finish(300);

    const WebPData data{file.data(), file.size()};
    WebPAnimDecoderOptions options;
    ASSERT_TRUE(WebPAnimDecoderOptionsInit(&options));
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    ASSERT_NE(decoder, nullptr);
    WebPAnimInfo info;
    ASSERT_TRUE(WebPAnimDecoderGetInfo(decoder, &info));
    EXPECT_EQ(info.frame_count, 3u);
    // In WebP a loop count of 0 means without end.
    EXPECT_EQ(info.loop_count, 0u);
    int lastTime = 0;
    std::uint8_t* frame = nullptr;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        ASSERT_TRUE(WebPAnimDecoderGetNext(decoder, &frame, &lastTime));
    }
    // The decoder gives the time at which a frame ends, so the last one, shown from 200, reports
    // the 300 given to Finish.
    EXPECT_EQ(lastTime, 300);
    // The pixels belong to the decoder, so they are read before it is deleted.
    EXPECT_LT(frame[0], 40);  // The last frame is the black one.
    WebPAnimDecoderDelete(decoder);
}

}  // namespace
}  // namespace zemlin::drive
