/*
 * Codes palette indices as GIF image data and decodes them again. The encoder looks up growing
 * runs of indices in Dictionary, hands the code of each longest known run to BitWriter and cuts
 * the bytes into sub-blocks. The decoder joins the sub-blocks and rebuilds the same table from the
 * codes alone, as the table itself is not stored. Both sides must therefore widen and reset their
 * codes at matching points, and a change to one needs the same change to the other.
 */
#include "platform/gif/Lzw.h"

#include <array>
#include <cstring>

namespace gif {

namespace {

// 2^12, the number of codes that kMaxBits can tell apart.
constexpr int kMaxCodes = 4096;
constexpr int kMaxBits = 12;

// Dictionary of (prefix code, next index) pairs. Slots carry the generation in which they were filled, so that a
// clear code empties the table without touching its memory.
class Dictionary {
public:
    // The stamps start at 0 and generation_ at 1, so every slot counts as empty at first.
    Dictionary() : keys_(kSlots), codes_(kSlots), stamps_(kSlots, 0) {}

    void clear() { ++generation_; }

    // The code of key, or -1; slot receives where it would go.
    int find(std::uint32_t key, std::uint32_t* slot) const
    {
        // The multiplication spreads the key, and the top 14 bits of the product choose the slot.
        std::uint32_t s = (key * 2654435761u) >> (32 - kSlotBits);
        // Ends at the first slot not filled in this generation. There is always one, as the
        // encoder makes fewer than 4096 entries between two clears and there are 16384 slots.
        while (stamps_[s] == generation_) {
            if (keys_[s] == key)
                return codes_[s];
            s = (s + 1) & (kSlots - 1);
        }
        *slot = s;
        return -1;
    }

    // slot must come from a find() of the same key that returned -1, with no insert or clear in
    // between.
    void insert(std::uint32_t slot, std::uint32_t key, int code)
    {
        keys_[slot] = key;
        codes_[slot] = static_cast<std::uint16_t>(code);
        stamps_[slot] = generation_;
    }

private:
    static constexpr int kSlotBits = 14; // four slots per possible code: short probes
    static constexpr std::uint32_t kSlots = 1u << kSlotBits;
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint16_t> codes_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t generation_ = 1;
};

class BitWriter {
public:
    explicit BitWriter(std::size_t reserve) { bytes_.reserve(reserve); }

    // Codes are packed from the lowest bit up: 4 and then 1, in three bits each, give binary
    // 001100. At most 7 bits wait between calls, so a 12-bit code always fits into acc_.
    void put(int code, int bits)
    {
        acc_ |= static_cast<std::uint64_t>(code) << used_;
        used_ += bits;
        while (used_ >= 8) {
            bytes_.push_back(static_cast<char>(acc_ & 0xFF));
            acc_ >>= 8;
            used_ -= 8;
        }
    }

    // Pads the last byte with zero bits and moves the buffer out, so it is called once, at the
    // end.
    std::vector<char> finish()
    {
        if (used_ > 0)
            bytes_.push_back(static_cast<char>(acc_ & 0xFF));
        return std::move(bytes_);
    }

private:
    std::vector<char> bytes_;
    std::uint64_t acc_ = 0;
    int used_ = 0;
};

} // namespace

QByteArray lzwEncode(const std::uint8_t* indices, std::size_t count, int minCodeSize)
{
    // With minCodeSize 2 the indices are 0..3, clear is 4, end is 5, the first free code is 6 and
    // codes start at 3 bits.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitWriter out(count / 2 + 16);
    Dictionary dict;
    int codeSize = minCodeSize + 1;
    int nextCode = endCode + 1;
    out.put(clearCode, codeSize);
    if (count > 0) {
        // prefix is the code of the longest known run so far. Indices 1 1 1 1 with minCodeSize 2
        // give 1, then 6 for the pair 1 1 just entered, then 1.
        int prefix = indices[0];
        for (std::size_t i = 1; i < count; ++i) {
            // The index fills the low byte and the prefix the bits above, so different pairs never
            // share a key.
            const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | indices[i];
            std::uint32_t slot = 0;
            const int found = dict.find(key, &slot);
            if (found >= 0) {
                prefix = found;
                continue;
            }
            out.put(prefix, codeSize);
            // A decoder learns each entry one code later than the coder makes it, so the width grows once the
            // entry 2^codeSize exists, and a full table is cleared before its last code is given out.
            dict.insert(slot, key, nextCode);
            // With minCodeSize 2 the width goes from 3 to 4 bits when entry 8 is made.
            if (nextCode >= (1 << codeSize) && codeSize < kMaxBits)
                ++codeSize;
            // Entry 4094 is the last one made. The clear code still goes out at the old width,
            // since the decoder resets only after reading it.
            if (++nextCode == kMaxCodes - 1) {
                out.put(clearCode, codeSize);
                dict.clear();
                codeSize = minCodeSize + 1;
                nextCode = endCode + 1;
            }
            // The index that broke the run starts the next one.
            prefix = indices[i];
        }
        out.put(prefix, codeSize);
    }
    out.put(endCode, codeSize);
    const std::vector<char> codes = out.finish();

    QByteArray data;
    // Room for the codes, a length byte per block, the code size byte and the closing zero: 600
    // code bytes need 600 + 2 + 3 = 605.
    data.reserve(static_cast<qsizetype>(codes.size() + codes.size() / 255 + 3));
    data.append(static_cast<char>(minCodeSize));
    // 600 bytes are cut into blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
        data.append(static_cast<char>(n));
        data.append(codes.data() + at, static_cast<qsizetype>(n));
    }
    data.append('\0');
    return data;
}

// Use indices only when the result is true: after a failure it may be untouched or hold part of
// the picture.
bool lzwDecode(const QByteArray& data, std::size_t count, std::vector<std::uint8_t>* indices)
{
    if (data.isEmpty())
        return false;
    const int minCodeSize = static_cast<unsigned char>(data[0]);
    if (minCodeSize < 2 || minCodeSize > 8)
        return false;
    std::vector<std::uint8_t> codes;
    for (qsizetype at = 1; at < data.size();) {
        const int n = static_cast<unsigned char>(data[at++]);
        // The empty block ends the data. A block longer than what is left also ends it, and the
        // codes gathered before are still decoded.
        if (n == 0 || at + n > data.size())
            break;
        codes.insert(codes.end(), data.constData() + at, data.constData() + at + n);
        at += n;
    }
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{};
    std::array<std::uint8_t, kMaxCodes> first{};
    // Codes below clearCode stand for themselves. first keeps the first index of each code's run,
    // so that it need not be walked for.
    for (int c = 0; c < clearCode; ++c)
        suffix[c] = first[c] = static_cast<std::uint8_t>(c);
    std::vector<std::uint8_t> stack;
    indices->clear();
    indices->reserve(count);
    int codeSize = minCodeSize + 1;
    int nextCode = endCode + 1;
    int previous = -1;
    std::uint64_t acc = 0;
    int bits = 0;
    std::size_t pos = 0;
    while (indices->size() < count) {
        while (bits < codeSize && pos < codes.size()) {
            acc |= static_cast<std::uint64_t>(codes[pos++]) << bits;
            bits += 8;
        }
        if (bits < codeSize)
            return false;
        const int code = static_cast<int>(acc & ((1u << codeSize) - 1));
        acc >>= codeSize;
        bits -= codeSize;
        if (code == clearCode) {
            codeSize = minCodeSize + 1;
            nextCode = endCode + 1;
            // No entry is learnt from the first code after a clear, as there is no earlier run to
            // extend.
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        if (previous < 0) {
            // Straight after a clear the table holds only the plain indices, so any other code is
            // an error.
            if (code >= clearCode)
                return false;
            indices->push_back(static_cast<std::uint8_t>(code));
            previous = code;
            continue;
        }
        if (code > nextCode)
            return false;
        int walk = code;
        stack.clear();
        // The code may be the very entry about to be made, as 6 is in the stream 4, 1, 6. Its run
        // is then the previous run followed by that run's own first index: 1 1.
        if (code == nextCode) {
            stack.push_back(first[previous]);
            walk = previous;
        }
        // Each step gives the last index of what remains, so the stack holds the run backwards. An
        // entry's prefix is always an older code, so the walk ends.
        while (walk >= clearCode) {
            stack.push_back(suffix[walk]);
            walk = prefix[walk];
        }
        stack.push_back(static_cast<std::uint8_t>(walk));
        // The new entry is the previous run plus the first index of this one, which walk now
        // holds. A full table learns nothing more and stays at 12 bits.
        if (nextCode < kMaxCodes) {
            prefix[nextCode] = static_cast<std::uint16_t>(previous);
            suffix[nextCode] = static_cast<std::uint8_t>(walk);
            first[nextCode] = first[previous];
            ++nextCode;
            if (nextCode == (1 << codeSize) && codeSize < kMaxBits)
                ++codeSize;
        }
        // Read in reverse to restore the order; indices beyond count are dropped.
        for (auto it = stack.rbegin(); it != stack.rend() && indices->size() < count; ++it)
            indices->push_back(*it);
        previous = code;
    }
    // False when an end code came before count indices were decoded.
    return indices->size() == count;
}

} // namespace gif
