#include "app/jpeg_image.h"

#include <csetjmp>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace gw::app {
namespace {

// libjpeg's own error handler ends the process. This one jumps back to the
// decoding step that is running, which then reports failure.
struct JpegErrors {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  int warnings;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Damaged data only draws a warning from libjpeg, which then fills the rest of
// the picture with grey; count it so the picture can be refused.
void CountWarning(j_common_ptr info, int level) {
  if (level < 0) ++reinterpret_cast<JpegErrors*>(info->err)->warnings;
}

// Runs one libjpeg step; false when libjpeg reported an error during it. The
// error jumps straight back here, skipping step's frames, so step must not hold
// anything that needs destroying.
template <class Step>
bool RunJpegStep(JpegErrors& errors, const Step& step) {
  if (setjmp(errors.jump) != 0) return false;
  step();
  return true;
}

// What the header says, once decoding has started.
struct JpegHeader {
  int width = 0;
  int height = 0;
  int components = 0;
};

bool StartDecoding(jpeg_decompress_struct& info, JpegErrors& errors, const QByteArray& bytes,
                   JpegHeader& header) {
  return RunJpegStep(errors, [&] {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(kMaxJpegSide) ||
        info.image_height > static_cast<JDIMENSION>(kMaxJpegSide))
      return;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    header.width = static_cast<int>(info.output_width);
    header.height = static_cast<int>(info.output_height);
    header.components = info.output_components;
  });
}

bool ReadPixels(jpeg_decompress_struct& info, JpegErrors& errors, uchar* pixels,
                qsizetype bytes_per_line) {
  return RunJpegStep(errors, [&] {
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels + static_cast<qsizetype>(info.output_scanline) * bytes_per_line;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  });
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOnError;
  errors.manager.emit_message = CountWarning;

  QImage image;
  JpegHeader header;
  if (StartDecoding(info, errors, bytes, header) && header.components == 3 && header.width > 0 &&
      header.height > 0) {
    image = QImage(header.width, header.height, QImage::Format_RGB888);
    if (!image.isNull() && !ReadPixels(info, errors, image.bits(), image.bytesPerLine()))
      image = QImage();
  }
  jpeg_destroy_decompress(&info);
  if (errors.warnings > 0) return {};
  return image;
}

}  // namespace gw::app
