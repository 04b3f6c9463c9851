/*
 * Tests DecodeJpeg. The embedded program picture must decode to its known colours and, when Qt has
 * a JPEG reader, match that reader pixel by pixel. A greyscale file must come out as RGB888 with
 * equal channels. Empty, text, PNG, truncated, scrambled, oversized and CMYK inputs must all give
 * a null image. Colours are compared through Near, within a tolerance, not exactly.
 */
#include "app/jpeg_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdlib>

#include "app/about_box.h"

namespace gw::app {
namespace {

QByteArray DataFile(const char* name) {
  QFile file(QStringLiteral(GRIDWRIGHT_TEST_DATA "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The offset of the first byte after marker (0xFF, code); -1 when there is none.
qsizetype After(const QByteArray& jpeg, unsigned char code) {
  const qsizetype at = jpeg.indexOf(QByteArray("\xFF") + static_cast<char>(code));
  // Adding 2 skips the two marker bytes themselves; only the first occurrence of the pair is
  // found.
  return at < 0 ? -1 : at + 2;
}

// True only when every channel differs by less than 40: 200 against 208 passes, while 168 against
// 208 fails, since 40 is not less than 40.
bool Near(QRgb pixel, QColor expected) {
  const int tolerance = 40;
  return std::abs(qRed(pixel) - expected.red()) < tolerance &&
         std::abs(qGreen(pixel) - expected.green()) < tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) < tolerance;
}

TEST(JpegImage, TheProgramPictureDecodesToItsColours) {
  const QByteArray jpeg = ProgramPictureJpeg();
  const QImage picture = DecodeJpeg(jpeg);
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_TRUE(Near(picture.pixel(4, 4), QColor(208, 48, 48)));     // a red corner square
  EXPECT_TRUE(Near(picture.pixel(18, 10), QColor(242, 194, 48)));  // the gold tile
  EXPECT_TRUE(Near(picture.pixel(0, 31), QColor(47, 107, 58)));    // the green edge

  // Qt's own reader, where it has one, sees the same picture.
  const QImage reference = QImage::fromData(jpeg, "JPG");
  // The skip comes after the colour checks, so those still count when this Qt has no JPEG reader.
  if (reference.isNull()) GTEST_SKIP() << "no JPEG reader in this Qt";
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_TRUE(Near(picture.pixel(x, y), reference.pixelColor(x, y))) << x << "," << y;
}

TEST(JpegImage, GreyPicturesComeOutInColourFormat) {
  const QImage picture = DecodeJpeg(DataFile("gray_8x6.jpg"));
  ASSERT_EQ(picture.size(), QSize(8, 6));
  EXPECT_EQ(picture.format(), QImage::Format_RGB888);
  const QRgb top = picture.pixel(3, 0);
  const QRgb bottom = picture.pixel(3, 5);
  EXPECT_EQ(qRed(top), qGreen(top));
  EXPECT_EQ(qGreen(top), qBlue(top));
  EXPECT_LT(qGray(top) + 100, qGray(bottom));  // the gradient runs from black to white
}

TEST(JpegImage, DamagedOrUnsuitableDataGivesANullImage) {
  const QByteArray good = ProgramPictureJpeg();
  ASSERT_FALSE(good.isEmpty());

  QByteArray scrambled = good;
  const qsizetype scan = After(good, 0xDA);
  ASSERT_GT(scan, 0);
  // Overwrites bytes from 20 past the scan marker up to two bytes before the end, so the final two
  // bytes stay as they were.
  for (qsizetype i = scan + 20; i < scrambled.size() - 2; ++i)
    scrambled[i] = static_cast<char>(i * 37);

  // A header that promises a picture far too large to hold.
  QByteArray huge = good;
  const qsizetype frame = After(good, 0xC0);
  ASSERT_GT(frame, 0);
  // The frame marker is followed by two length bytes and one precision byte, so offsets 3 to 6
  // hold the height and the width. Setting them all to 0xFF gives 65535 by 65535.
  for (qsizetype i = frame + 3; i < frame + 7; ++i) huge[i] = '\xFF';

  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"text", "not a picture at all"},
      {"PNG signature", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
      {"JPEG start marker only", QByteArray("\xFF\xD8", 2)},
      {"first half", good.left(good.size() / 2)},
      {"scrambled scan data", scrambled},
      {"65535 x 65535", huge},
      {"CMYK", DataFile("cmyk_8x6.jpg")},
  };
  // A null image is the only sign of failure checked for each input.
  for (const auto& c : cases) EXPECT_TRUE(DecodeJpeg(c.bytes).isNull()) << c.name;
}

}  // namespace
}  // namespace gw::app
