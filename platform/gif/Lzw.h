#pragma once
// The variable-length LZW code of GIF image data.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gif {

// The table-based image data of one image: the minimum code size byte, the codes in sub-blocks of at most 255 bytes
// and the empty block that ends them. Every index must be below 2^minCodeSize (2 to 8).
QByteArray lzwEncode(const std::uint8_t* indices, std::size_t count, int minCodeSize);

// Decodes data made by lzwEncode back into count indices; false when the data is not such a stream.
bool lzwDecode(const QByteArray& data, std::size_t count, std::vector<std::uint8_t>* indices);

} // namespace gif
