#include "ui/error_box.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "files/errors.h"

namespace kyp {
namespace {

TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveTheDot) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Range check error: a.prg [Main] Band=300", "Range check error: a.prg [Main] Band=300."},
      {"I/O error 5", "I/O error 5."},
      {"Done.", "Done."},
      {"Closed (read)", "Closed (read)"},  // ")" lies below "."
      {"a,", "a,"},
      {"a-", "a-"},
      {"a/", "a/."},
      {"Città", "Città."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

class Thrower : public QObject {
 public:
  bool unknown = false;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (unknown) throw 42;
    throw RangeError("g/prog/a.prg", "Main", "Band", "300");
  }
};

class Counter : public QObject {
 public:
  int events = 0;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) ++events;
    return QObject::event(e);
  }
};

// The one application object of this program.
TEST(KypApplication, ShowsWhatAHandlerThrowsAndGoesOn) {
  int argc = 1;
  char name[] = "kyp_ui_plain_tests";
  char* argv[] = {name, nullptr};
  KypApplication app(argc, argv);
  SetApplicationTitle("Visor de datalogger KYP");
  std::vector<std::pair<QString, QString>> shown;
  SetErrorBox([&](const QString& title, const QString& text) { shown.emplace_back(title, text); });

  Thrower thrower;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  thrower.unknown = true;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::processEvents();

  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "Visor de datalogger KYP");
  EXPECT_EQ(shown[0].second, "Range check error: g/prog/a.prg [Main] Band=300.");
  EXPECT_EQ(shown[1].second, "Unknown exception.");

  // The loop still delivers events afterwards.
  Counter counter;
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.events, 1);

  // A command handler's exception is shown the same way without reaching the loop.
  RunGuarded([] { throw IoError("cannot read x.spc"); });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].second, "cannot read x.spc.");
  SetErrorBox(nullptr);
}

}  // namespace
}  // namespace kyp
