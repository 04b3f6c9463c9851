#pragma once
// The results list's small pictures, drawn in code: the two sort arrows of the
// column headers and the four row kinds.
#include <QIcon>
#include <utility>
#include <vector>

namespace gw::app {

// A fixed list of 16x16 pictures, looked up by index.
class ImageList {
 public:
  static constexpr int kSide = 16;

  explicit ImageList(std::vector<QIcon> images) : images_(std::move(images)) {}

  int Count() const { return static_cast<int>(images_.size()); }
  // The picture at index; a null icon for an index out of range, which shows nothing.
  QIcon Image(int index) const;

 private:
  std::vector<QIcon> images_;
};

// The six pictures, by their index in gw::RowImage: a grey arrow curving down
// (0) and one curving up (1), a large (2) and a small (3) gold disc, and a
// horizontal (4) and a vertical (5) double-headed arrow.
ImageList ResultImages();

}  // namespace gw::app
