// Rows written ahead on worker threads come out in order, never more than the window ahead,
// and a row that fails fails where it stands.
#include "report/row_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace kyp::report {
namespace {

// Row i holds its number; rows may take a while, and the one at fail_at throws.
class NumberedRows : public DataConnection, public IndexedRows {
 public:
  explicit NumberedRows(int count, int fail_at = -1) : count_(count), fail_at_(fail_at) {}
  std::vector<ColumnDef> Columns() override { return {{"n", ColumnType::String, 8, "n", ""}}; }
  bool Eof() override { return cursor_ >= count_; }
  void GetRow(RowWriter& row) override {
    if (cursor_ < count_) row.WriteString(std::to_string(cursor_.load()));
    ++cursor_;
  }
  int NextIndex() const override { return cursor_; }
  int RowCount() const override { return count_; }
  void WriteRow(int index, RowWriter& row) const override {
    furthest_ahead_ = std::max(furthest_ahead_.load(), index - cursor_);
    if (index % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (index == fail_at_) throw std::runtime_error("row " + std::to_string(index));
    row.WriteString(std::to_string(index));
  }
  void SkipRow() override { ++cursor_; }

  std::atomic<int> cursor_ = 0;
  mutable std::atomic<int> furthest_ahead_ = 0;

 private:
  int count_;
  int fail_at_;
};

TEST(RowPipelineTest, RowsComeInOrderWithinTheWindow) {
  const struct {
    int workers, window, start;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {4, 3, 0}, {6, 24, 0}, {3, 5, 40}, {8, 8, 99}};
  for (const auto& c : cases) {
    NumberedRows rows(100);
    rows.cursor_ = c.start;
    const std::vector<ColumnDef> columns = rows.Columns();
    RowPipeline pipeline(rows, columns, c.workers, c.window);
    int expected = c.start;
    while (!pipeline.Done()) EXPECT_EQ(pipeline.Next().String("n"), std::to_string(expected++)) << c.workers;
    EXPECT_EQ(expected, 100) << c.workers;
    EXPECT_EQ(rows.cursor_, 100) << c.workers;  // the connection's cursor moved as the rows were taken
    EXPECT_LT(rows.furthest_ahead_, std::max(1, c.window)) << c.workers;
  }
}

TEST(RowPipelineTest, AFailingRowThrowsInItsTurnAndTheWorkersStop) {
  NumberedRows rows(200, 30);
  const std::vector<ColumnDef> columns = rows.Columns();
  {
    RowPipeline pipeline(rows, columns, 4, 8);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(pipeline.Next().String("n"), std::to_string(i));
    EXPECT_THROW(pipeline.Next(), std::runtime_error);
  }  // leaves with rows still in the making: joins without hanging
  RowPipeline early(rows, columns, 4, 8);  // dropped before any row is taken
}

TEST(RowPipelineTest, AConnectionThatIsNotIndexedIsReadInOrder) {
  MemoryConnection memory({{"n", ColumnType::String, 8, "n", ""}}, {{std::string("a")}, {std::string("b")}});
  const std::vector<ColumnDef> columns = memory.Columns();
  RowPipeline pipeline(memory, columns, 4, 8);
  std::string read;
  while (!pipeline.Done()) read += pipeline.Next().String("n");
  EXPECT_EQ(read, "ab");
}

}  // namespace
}  // namespace kyp::report
