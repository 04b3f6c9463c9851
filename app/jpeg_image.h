#pragma once
// JPEG pictures held in memory, decoded with libjpeg.
#include <QByteArray>
#include <QImage>

namespace gw::app {

// Pictures wider or higher than this are refused before any pixel memory is taken.
inline constexpr int kMaxJpegSide = 4096;

// The picture held by bytes as a 24-bit RGB image; a null image when the bytes are
// no JPEG, are damaged anywhere (even where libjpeg would only warn) or hold a
// picture larger than kMaxJpegSide on a side.
QImage DecodeJpeg(const QByteArray& bytes);

}  // namespace gw::app
