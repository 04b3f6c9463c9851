#pragma once
// The icon of a message box, as core decides it and the window shows it.
namespace gw {

enum class MessageIcon { kNone, kInformation, kWarning, kError };

}  // namespace gw
