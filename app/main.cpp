// kyp-viewer: the datalogger viewer. It reads no arguments.
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  kyp::KypApplication app(argc, argv);
  kyp::SetApplicationTitle(QString::fromUtf8(kyp::ui_text::kAppTitleInitial.data(),
                                             static_cast<qsizetype>(kyp::ui_text::kAppTitleInitial.size())));
  kyp::TForm1 form;
  form.show();
  return app.exec();
}
