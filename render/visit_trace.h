#pragma once
// The earlier visit's spectrum over today's: a thin line over the area, and a legend that
// names both visits.
#include <QColor>

#include <span>
#include <string>

#include "present/chart.h"
#include "render/chart_painter.h"

class QPainter;

namespace kyp::render {

// The earlier trace's colour: blue against the lime area and the red marker.
inline const QColor kEarlierTraceColour(0, 0, 255);

struct VisitLegend {
  std::string Today;   // "03/05/2007" or "oggi"
  std::string Before;  // "14/03/2006" or "prima"
};

// Paints points over chart as laid out (after PaintChart): the highest sample per device
// column, clipped to the plot; then the legend at the plot's top right. No points: the legend
// names today's visit alone.
void PaintEarlierTrace(QPainter& painter, const Chart& chart, const ChartLayout& layout,
                       std::span<const ChartPoint> points, const VisitLegend& legend);

}  // namespace kyp::render
