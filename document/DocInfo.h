#pragma once
// The document's record file "aninfo.txt": 14 packed little-endian bytes of transparency, frame count, speed and
// loop count.
#include "core/Options.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace document {

inline const QString kDocInfoName = QStringLiteral("aninfo.txt");
constexpr int kDocInfoSize = 14;
using movalo::kMaxFrameSpeed;
using movalo::kMinFrameSpeed;

struct DocInfo {
    bool Transparent = false;
    std::int32_t FrameCount = 0;
    std::int32_t FrameSpeed = 0;
    std::int32_t LoopCount = 0;
};

// The record as it is stored: Transparent as 0 or 0xFFFF, then the three 32-bit fields.
QByteArray encodeDocInfo(const DocInfo& info);
// Reads a stored record into info. A record shorter than 14 bytes counts as missing: false, info unchanged.
// Any non-zero Transparent is True; the speed is kept within 0..100.
bool decodeDocInfo(const QByteArray& bytes, DocInfo& info);

// Writes exactly the 14 bytes to path, replacing what was there. False with the reason on failure.
bool WriteDocInfo(const QString& path, const DocInfo& info, QString* error = nullptr);
// Reads the record at path into info; a missing, unreadable or short file leaves info as it was (false).
bool ReadDocInfo(const QString& path, DocInfo& info);

} // namespace document
