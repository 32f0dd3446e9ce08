#pragma once
// Pictures drawn by the program itself: the tree images, the command icons and the meter picture.
#include <QIcon>
#include <QPixmap>

namespace kyp {

// The five tree images, 16 x 16.
enum TreeImage { kImgDatalogger = 0, kImgFolderClosed = 1, kImgFolderOpen = 2, kImgProgram = 3, kImgMeasurement = 4 };
inline constexpr int kTreeImageCount = 5;
QPixmap DrawTreeImage(int index);

enum class CommandIcon { Import, Print, Exit };
QIcon DrawCommandIcon(CommandIcon which);

enum class SettingIcon { Aerial, Cable, Satellite, Sine, Square };
QIcon DrawSettingIcon(SettingIcon which);

// A signal-level meter seen from the front.
QPixmap DrawMeterPicture(int width, int height);

}  // namespace kyp
