#include "report/data_connection.h"

namespace kyp::report {

const Value* Row::Find(std::string_view column) const {
  if (columns_ == nullptr) return nullptr;
  for (std::size_t i = 0; i < columns_->size() && i < values_.size(); ++i)
    if ((*columns_)[i].name == column) return &values_[i];
  return nullptr;
}

std::string_view Row::String(std::string_view column) const {
  const Value* v = Find(column);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? std::string_view(*s) : std::string_view{};
}

const render::Drawing* Row::Graphic(std::string_view column) const {
  const Value* v = Find(column);
  const auto* d = v ? std::get_if<DrawingPtr>(v) : nullptr;
  return d ? d->get() : nullptr;
}

Row ReadRow(DataConnection& connection, const std::vector<ColumnDef>& columns) {
  RowWriter writer;
  connection.GetRow(writer);
  return Row(&columns, writer.Take());
}

void MemoryConnection::GetRow(RowWriter& row) {
  if (cursor_ < rows_.size())
    for (const Value& v : rows_[cursor_]) {
      if (const auto* s = std::get_if<std::string>(&v))
        row.WriteString(*s);
      else
        row.WriteGraphic(std::get<DrawingPtr>(v));
    }
  ++cursor_;
}

}  // namespace kyp::report
