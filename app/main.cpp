// kyp-viewer: the datalogger viewer. It reads no arguments.
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

int main(int argc, char** argv) {
  kyp::KypApplication app(argc, argv);
  kyp::SetApplicationTitle(kyp::Q(kyp::ui_text::kAppTitleInitial));
  kyp::TForm1 form;
  form.show();
  return app.exec();
}
