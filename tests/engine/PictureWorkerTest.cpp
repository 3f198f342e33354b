/*
 * Checks textures that PictureWorker::Later hands out for drawing functions run on a worker.
 * Reading a texel waits for the drawing, then yields its result or throws its fault. The drawing
 * functions here read other pictures, ask for further ones, throw, or return something unusable.
 * Both tests end with Finish, after which a new Later must still work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Texture.h"

namespace {

std::shared_ptr<Texture> Plain(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h, "plain");
    t->Fill(c);
    return t;
}

}  // namespace

TEST(PictureWorker, PicturesAreDrawnInTheOrderAskedAndALaterOneMayReadAnEarlierOne) {
    std::vector<std::shared_ptr<Texture>> chain;
    chain.push_back(PictureWorker::Later(4, 4, "first", TextureFormat::Rgba32, [] {
        return Plain(4, 4, {1, 0, 0, 255});
    }));
    // Each picture copies its predecessor's texel and adds one: it reads a picture still being drawn.
    for (int i = 1; i < 50; ++i) {
        // The lambda takes this pointer by value: chain keeps growing on the test's thread and may
        // reallocate while the worker draws.
        std::shared_ptr<Texture> before = chain.back();
        chain.push_back(PictureWorker::Later(4, 4, "next", TextureFormat::Rgba32, [before] {
            Color32 c = before->GetPixel32(3, 3);
            ++c.r;
            return Plain(4, 4, c);
        }));
    }
    EXPECT_EQ(chain.back()->name(), "next");
    // Red starts at 1 and 49 followers add one each, giving 50; alpha is copied along at 255,
    // hence the opaque check.
    EXPECT_EQ(chain.back()->GetPixel32(0, 0).r, 50);
    EXPECT_TRUE(chain.back()->IsOpaque());
    PictureWorker::Finish();
}

TEST(PictureWorker, APictureAskedForWhileDrawingIsDrawnAtOnceAndFaultsComeOutAtTheRead) {
    // Captured by reference and assigned on the worker, so it has to live until outer is drawn;
    // the read of outer below waits for that.
    std::shared_ptr<Texture> inner;
    auto outer = PictureWorker::Later(2, 2, "outer", TextureFormat::Rgba32, [&inner] {
        // On the worker itself: waiting for the queue would wait for ever.
        inner = PictureWorker::Later(2, 2, "inner", TextureFormat::Rgba32, [] {
            return Plain(2, 2, {7, 7, 7, 7});
        });
        return Plain(2, 2, {inner->GetPixel32(0, 0).r, 0, 0, 255});
    });
    EXPECT_EQ(outer->GetPixel32(1, 1).r, 7);
    auto failing =
        PictureWorker::Later(2, 2, "failing", TextureFormat::Rgba32,
                             []() -> std::shared_ptr<Texture> { throw std::runtime_error("no memory"); });
    // A 3x2 result for a 2x2 request, like the null result after it, is reported as a logic_error
    // by the read, not by Later.
    auto wrong = PictureWorker::Later(2, 2, "wrong", TextureFormat::Rgba32, [] { return Plain(3, 2, {}); });
    auto none =
        PictureWorker::Later(2, 2, "none", TextureFormat::Rgba32, [] { return std::shared_ptr<Texture>(); });
    EXPECT_THROW(failing->GetPixel32(0, 0), std::runtime_error);
    EXPECT_THROW(wrong->texels(), std::logic_error);
    EXPECT_THROW(none->texels(), std::logic_error);
    // Finished, the worker starts again at the next picture.
    PictureWorker::Finish();
    auto again = PictureWorker::Later(1, 1, "again", TextureFormat::Alpha8, [] {
        auto t = std::make_shared<Texture>(1, 1, "again", TextureFormat::Alpha8);
        t->Fill({0, 0, 0, 9});
        return t;
    });
    EXPECT_EQ(again->GetPixel32(0, 0).a, 9);
    PictureWorker::Finish();
}
