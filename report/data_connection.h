#pragma once
// What the report engine pulls its data from: a connection defines its columns once, says
// whether another row may be read, and writes one row's values in column order (a text, or
// a drawing: a picture or a chart). Plain C++: the drawings are made and painted by render/,
// the engine only passes them on.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kyp::render {
struct Drawing;
}

namespace kyp::report {

enum class BandKind;  // report_definition.h

enum class ColumnType { String, Graphic };

struct ColumnDef {
  std::string name;
  ColumnType type = ColumnType::String;
  int width = 0;  // in characters; for the report designer only
  std::string display_name;
  std::string description;
};

// Shared: a connection held in memory hands the same drawing out again.
using DrawingPtr = std::shared_ptr<const render::Drawing>;
using Value = std::variant<std::string, DrawingPtr>;

// Collects the values of one row as a connection writes them.
class RowWriter {
 public:
  void WriteString(std::string value) { values_.emplace_back(std::move(value)); }
  // None: the item stays white.
  void WriteGraphic(DrawingPtr drawing) { values_.emplace_back(std::move(drawing)); }
  std::vector<Value> Take() { return std::move(values_); }

 private:
  std::vector<Value> values_;
};

class DataConnection {
 public:
  virtual ~DataConnection() = default;
  virtual std::vector<ColumnDef> Columns() = 0;
  virtual bool Eof() = 0;
  virtual void GetRow(RowWriter& row) = 0;
  // How many rows are still to be read, when the connection knows without reading them: the
  // engine lays out every page (and counts them) before it paints the first.
  virtual std::optional<std::size_t> RowsLeft() { return std::nullopt; }
  // The band each row still to be read is for, when they are not all for the detail band (a
  // comparison's heading and lines come between the measurements); known ahead, as RowsLeft.
  virtual std::vector<BandKind> RowBands() { return {}; }
};

// One row as the engine reads it: values looked up by column name. A connection that wrote
// fewer values than it has columns leaves the rest empty; a value of the other kind reads as
// empty too, so a careless connection cannot crash the painting.
class Row {
 public:
  Row() = default;
  Row(const std::vector<ColumnDef>* columns, std::vector<Value> values)
      : columns_(columns), values_(std::move(values)) {}

  std::string_view String(std::string_view column) const;
  // None for no drawing.
  const render::Drawing* Graphic(std::string_view column) const;

 private:
  const Value* Find(std::string_view column) const;
  const std::vector<ColumnDef>* columns_ = nullptr;
  std::vector<Value> values_;
};

// Reads the next row of a connection.
Row ReadRow(DataConnection& connection, const std::vector<ColumnDef>& columns);

// A connection over rows held in memory, for tests and tools. A request past the end writes
// nothing but still moves on, as the dialog's connections do.
class MemoryConnection : public DataConnection {
 public:
  MemoryConnection(std::vector<ColumnDef> columns, std::vector<std::vector<Value>> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

  std::vector<ColumnDef> Columns() override { return columns_; }
  bool Eof() override { return cursor_ >= rows_.size(); }
  std::optional<std::size_t> RowsLeft() override { return Eof() ? 0 : rows_.size() - cursor_; }
  void GetRow(RowWriter& row) override;

 private:
  std::vector<ColumnDef> columns_;
  std::vector<std::vector<Value>> rows_;
  std::size_t cursor_ = 0;
};

}  // namespace kyp::report
