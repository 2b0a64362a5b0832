/*
 * Checks the framing in both directions: the bytes written for a payload, and the payloads cut
 * from streams that arrive whole, split or with refused lengths. Most streams are built with
 * SyncFrames::frame itself, while the local header helper announces a length with nothing behind
 * it. Tests that expect a refusal use a new SyncFrames for each header, since the object keeps its
 * state between calls.
 */
#include "VentaroSync/SyncFrames.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/mman.h>

namespace ventaro {
namespace sync_frames_test {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Lets a test announce a huge payload without having to hold one in memory.
Bytes header(std::uint32_t length) {
    return {std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8),
            std::uint8_t(length)};
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(SyncFrames, FrameWritesBigEndianLengthThenPayload) {
    EXPECT_EQ(SyncFrames::frame(Bytes{}), (Bytes{0, 0, 0, 0}));
    // The size gives each length byte a different value, so a wrong byte order shows.
    Bytes payload(0x010203, 7);
    const Bytes framed = SyncFrames::frame(payload);
    ASSERT_EQ(framed.size(), 4u + 0x010203u);
    EXPECT_EQ(Bytes(framed.begin(), framed.begin() + 4), (Bytes{0x00, 0x01, 0x02, 0x03}));
}

TEST(SyncFrames, BytesArrivingOneAtATimeCompleteAPayloadOnlyWithItsLastByte) {
    const Bytes stream = SyncFrames::frame(bytesOf("hello"));
    SyncFrames frames;
    // The last byte is held back: the frame of "hello" has 9 bytes, and the first 8 must complete
    // nothing.
    for (std::size_t i = 0; i + 1 < stream.size(); ++i)
        EXPECT_TRUE(frames.append(std::span(&stream[i], 1)).empty()) << "byte " << i;
    const auto payloads = frames.append(std::span(&stream.back(), 1));
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], bytesOf("hello"));
    EXPECT_EQ(frames.bufferedBytes(), 0u);
}

TEST(SyncFrames, SeveralFramesInOneReadComeOutInOrderAndAHalfFrameWaits) {
    const Bytes fourth = SyncFrames::frame(bytesOf("four"));
    // The stream ends 5 bytes into the fourth frame, after its header and the letter f.
    const Bytes stream =
        concat({SyncFrames::frame(bytesOf("one")), SyncFrames::frame(Bytes{}),
                SyncFrames::frame(bytesOf("three")), Bytes(fourth.begin(), fourth.begin() + 5)});
    SyncFrames frames;
    const auto payloads = frames.append(stream);
    ASSERT_EQ(payloads.size(), 3u);
    EXPECT_EQ(payloads[0], bytesOf("one"));
    EXPECT_TRUE(payloads[1].empty());
    EXPECT_EQ(payloads[2], bytesOf("three"));
    // Four header bytes and one payload byte. The header has already been turned into a length by
    // then, but still counts as buffered.
    EXPECT_EQ(frames.bufferedBytes(), 5u);

    const auto rest = frames.append(std::span(fourth).subspan(5));
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0], bytesOf("four"));
}

TEST(SyncFrames, SplitAnywhereGivesTheSamePayloads) {
    const Bytes stream = concat({SyncFrames::frame(bytesOf("alpha")), SyncFrames::frame(bytesOf("")),
                                 SyncFrames::frame(bytesOf("gamma ray"))});
    // The frames take 9, 4 and 13 bytes, so the 27 cuts fall inside headers, inside payloads and
    // between frames. At both ends one of the two calls gets no bytes at all.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        SyncFrames frames;
        auto payloads = frames.append(std::span(stream).first(cut));
        const auto rest = frames.append(std::span(stream).subspan(cut));
        payloads.insert(payloads.end(), rest.begin(), rest.end());
        ASSERT_EQ(payloads.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(payloads[2], bytesOf("gamma ray"));
    }
}

TEST(SyncFrames, TheLimitIsInclusiveAndLengthsAreUnsigned) {
    SyncFrames exact;
    EXPECT_TRUE(exact.append(header(SyncFrames::maximumLength)).empty());
    EXPECT_EQ(exact.bufferedBytes(), 4u) << "waits for the payload without reserving it";

    struct Case {
        std::uint32_t length;
    };
    // One above the limit, and the largest 32-bit value, which read as a signed number would be -1
    // and pass the comparison.
    for (Case c : {Case{SyncFrames::maximumLength + 1}, Case{0xFFFFFFFFu}}) {
        SyncFrames frames;
        try {
            frames.append(header(c.length));
            ADD_FAILURE() << c.length << " was accepted";
        } catch (const SyncFrameTooLarge& error) {
            EXPECT_EQ(error.announcedLength(), c.length);
        }
    }
}

TEST(SyncFrames, ATooLargeHeaderDropsThePayloadsOfTheSameCall) {
    SyncFrames frames;
    // The first frame is already complete when the second header throws, so its payload goes with
    // the list that append was building.
    const Bytes stream = concat({SyncFrames::frame(bytesOf("fine")), header(0xFFFFFFFFu)});
    EXPECT_THROW(frames.append(stream), SyncFrameTooLarge);
}

TEST(SyncFrames, ALoweredLimitRefusesLargerFramesUntilLifted) {
    SyncFrames frames;
    frames.setLimit(65'536);
    EXPECT_TRUE(frames.append(header(65'536)).empty());

    // A new object is needed: the first one is now waiting for 65,536 payload bytes and would take
    // the next header as part of them.
    SyncFrames capped;
    capped.setLimit(65'536);
    EXPECT_THROW(capped.append(header(65'537)), SyncFrameTooLarge);

    SyncFrames lifted;
    lifted.setLimit(65'536);
    lifted.setLimit(SyncFrames::maximumLength);
    EXPECT_NO_THROW(lifted.append(header(65'537)));
    // Asking for more than the maximum is not an error; the value is lowered to it.
    lifted.setLimit(0xFFFFFFFFu);
    EXPECT_EQ(lifted.limit(), SyncFrames::maximumLength) << "never above the protocol's limit";
}

TEST(SyncFrames, APayloadOfFourGibibytesIsRefusedInsteadOfTruncated) {
    // Address space only: the refusal happens before a byte is read.
    const std::size_t size = std::size_t{1} << 32;
    // The size is one more than a 32-bit length can hold, and writing it down needs a 64-bit
    // size_t.
    void* region = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    const std::span payload(static_cast<const std::uint8_t*>(region), size);
    EXPECT_THROW(SyncFrames::frame(payload), SyncFramingError);
    munmap(region, size);
}

} // namespace
} // namespace ventaro
