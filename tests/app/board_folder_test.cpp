// The board-file dialogs start in a folder that exists, also for a user whose
// home and documents folders are gone.
#include "app/board_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/program_settings.h"

namespace gw::app {
namespace {

// Sets an environment variable for the life of the object.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name_, value.toLocal8Bit());
  }
  ~EnvironmentValue() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(BoardFolder, WithoutHomeOrDocumentsTheDialogsStartInTheRootFolder) {
  ProgramSettings().clear();
  QTemporaryDir gone;
  const QString missing = gone.path() + QStringLiteral("/nobody");
  const EnvironmentValue home("HOME", missing);
  const EnvironmentValue config("XDG_CONFIG_HOME", missing + QStringLiteral("/.config"));
  ASSERT_FALSE(QFileInfo(QDir::homePath()).exists());
  EXPECT_EQ(BoardDialogFolder(), QDir::rootPath());
}

}  // namespace
}  // namespace gw::app
