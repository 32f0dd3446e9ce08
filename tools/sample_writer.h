#pragma once
// Writes synthetic datalogger trees: the embedded sample, test fixtures and benchmark data.
// Everything is deterministic: fixed seeds, integer-only noise, no clock in any file content,
// so the same options always give the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_data_blocks.h"
#include "tools/sample_pictures.h"
#include "tools/sample_random.h"
#include "tools/sample_settings.h"

namespace kyp::sample {

// A measurement added after the regular ones of a point, at a chosen level: the sample uses it
// for a signal too weak for the shipped limits. It gets a spectrum, no sync line, no picture.
struct ExtraMeasurement {
  int group = 0;
  int point = 0;
  Carrier carrier = Carrier::TerrestrialDigital;
  int variant = 0;       // as for MakeSetup
  int level_tenths = 0;  // the Level or Power written, in tenths of dBuV
};

// One of the regular measurements: group, point and measurement, counted from 0.
struct MeasurementIndex {
  int group = 0;
  int point = 0;
  int measurement = 0;
};

// A regular measurement written at another level: the sample's earlier visit uses it for the
// values that moved since.
struct LevelChange {
  MeasurementIndex at;
  int level_tenths = 0;
};

struct Options {
  int groups = 3;
  int points_per_group = 2;
  int measurements_per_point = 3;
  int programs_per_group = 7;
  bool spectra = true;
  bool sync_lines = true;  // analogue TV measurements only, unless vary is false
  bool pictures = true;
  // true: leave some companions out and mix one- and two-trace spectra, as a meter in the
  // field does. false: every measurement gets every companion enabled above, with spectrum_kind.
  bool vary = true;
  std::uint32_t spectrum_kind = 2;
  std::uint16_t spectrum_points = 401;
  std::uint16_t video_samples = 400;
  int picture_width = 160;
  int picture_height = 120;
  int picture_quality = 70;
  PictureStyle picture_style = PictureStyle::TestPattern;
  std::uint64_t seed = 1;
  std::string serial = "KYP0412073";
  std::string model = "FELDATOR KYP";
  std::vector<std::string> group_names;       // missing names: GROUP01, GROUP02, ...
  std::vector<GroupOptions> group_options;    // missing ones: the meter's defaults
  std::vector<Carrier> carriers;              // programs cycle through these; empty: all kinds
  std::vector<ExtraMeasurement> extra_measurements;
  SurveyDate survey;
  std::vector<LevelChange> level_changes;
  std::vector<MeasurementIndex> left_out;  // regular measurements not written
};

struct Stats {
  std::size_t files = 0;
  std::size_t folders = 0;
  std::uint64_t bytes = 0;
  std::size_t measurements = 0;
  std::size_t programs = 0;
  std::size_t spectra = 0;
  std::size_t sync_lines = 0;
  std::size_t pictures = 0;
  std::uint64_t spectrum_bytes = 0;
  std::uint64_t sync_line_bytes = 0;
};

// Writes folder/log and everything below it (folder is created when missing). Refuses, with
// std::runtime_error, when folder/log already exists, so that nothing is ever overwritten.
Stats WriteDatalogger(const std::string& folder, const Options& options);

// The options of the sample shipped in examples/log.
Options EmbeddedSampleOptions();
// The same site a year earlier (examples/visita-2006/log): some levels elsewhere, one
// measurement not yet made, one made then but not since, and a group named in other letter case.
Options EarlierVisitOptions();

}  // namespace kyp::sample
