#pragma once
// Combo entries refer to model objects, as the tree nodes do; the datalogger owns them.
#include <QComboBox>
#include <QVariant>

#include "model/tipos.h"

namespace kyp {

inline QVariant EntryObject(TCompoBase* object) { return QVariant::fromValue(static_cast<void*>(object)); }
inline TCompoBase* ObjectOfEntry(const QVariant& v) { return static_cast<TCompoBase*>(v.value<void*>()); }

// The first entry of combo that refers to object, or -1.
inline int EntryIndex(const QComboBox* combo, const TCompoBase* object) {
  for (int i = 0; i < combo->count(); ++i)
    if (ObjectOfEntry(combo->itemData(i)) == object) return i;
  return -1;
}

}  // namespace kyp
