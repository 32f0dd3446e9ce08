#pragma once
// A measurement's picture as the panel and the report show it: upright, fitted into its box,
// or a word that it cannot be read. The file is read in model/picture_file.
#include <string>

#include "model/picture_file.h"

namespace kyp {

// What a picture's place shows.
struct ShownPicture {
  RgbPicture Picture;      // upright; empty when there is none to show
  bool Unreadable = false; // a picture that cannot be read: "Immagine non leggibile" in its place
};

// The picture turned as its EXIF orientation (1 to 8) says; any other value leaves it as stored.
RgbPicture Oriented(RgbPicture picture, int orientation);
// A missing picture shows nothing; one that does not decode at all shows the word; a damaged
// one shows what decodes.
ShownPicture PictureToShow(PictureFile file);
// PictureToShow of the file at path.
ShownPicture LoadShownPicture(const std::string& path);
// The same, decoded no larger than a box of box_width x box_height needs (LoadPictureForBox).
ShownPicture LoadShownPictureForBox(const std::string& path, int box_width, int box_height);
// Whether a picture read so far shows as a picture (whole or up to its damage).
constexpr bool PictureReadable(PictureRead read) { return read == PictureRead::Damaged || read == PictureRead::Whole; }

struct PictureRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const PictureRect&) const = default;
};

// Where a picture goes in a panel: centred, at its own size when it fits, else scaled down with
// its aspect ratio kept; never enlarged. Empty for an empty picture or panel.
PictureRect FitPicture(int picture_width, int picture_height, int panel_width, int panel_height);
// Where a picture goes in a box of fixed size (the report's): scaled up or down until it fills
// the box in one direction, its aspect ratio kept, centred. Empty for an empty picture or box.
PictureRect FillPicture(int picture_width, int picture_height, int box_width, int box_height);

}  // namespace kyp
