#pragma once
// Text of files written by other programs: UTF-8 where it is valid, else the Windows Western code page.

#include <QByteArray>
#include <QString>

namespace win {

QString decodeLine(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

}  // namespace win
