#include "model/import.h"

#include <memory>

#include "files/folder_listing.h"
#include "files/paths.h"
#include "files/structuradir.h"
#include "files/text.h"
#include "model/data_blocks.h"
#include "model/tipos.h"

namespace kyp {
namespace {

void StepOf(TProgressSink* progress) {
  if (progress != nullptr) progress->Step();
}

FolderListing FilesOf(const TStructuradir& node) {
  FolderListing files;
  files.reserve(node.Entries.size());
  for (const auto& e : node.Entries)
    if (!e.Child) files.push_back(e.Path);
  return files;
}

}  // namespace

void ImportFolder(Tdatalogger& datalogger, const std::string& folder, TProgressSink* progress) {
  // A typo must not look like an empty card. An empty path is the current folder.
  RequireReadableFolder(folder.empty() ? "." : folder);
  const std::unique_ptr<TStructuradir> root = ScanDatalogger(folder);
  PruneGroupFolders(*root);
  if (progress != nullptr) progress->Begin(CountEntries(root.get()));
  datalogger.LoadFromStructure(root.get(), progress);
}

void TPuntodemedida::LoadFromDir(const TStructuradir& node, TProgressSink* progress) {
  const FolderListing files = FilesOf(node);
  const CompanionIndex companions(files);
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIContains(ExtensionOf(e.Path), "mes")) {
        auto m = std::make_unique<Tmedida>(this);
        m->LoadFromFile(e.Path, companions);
        Add(std::move(m));
      }
    }
    StepOf(progress);
  }
}

void TListaProgramas::LoadFromDir(const TStructuradir& node, TProgressSink* progress) {
  for (const auto& e : node.Entries) {
    if (e.Child) continue;
    auto p = std::make_unique<TPrograma>(this);
    p->LoadFromListedFile(e.Path);
    Add(std::move(p));
    StepOf(progress);
  }
}

void TlistaPuntoMedidas::LoadFromDir(const TStructuradir& node, TProgressSink* progress) {
  for (const auto& e : node.Entries) {
    if (!e.Child) continue;
    TPuntodemedida* point = AddPoint(DecodeText(EntryName(e)));
    StepOf(progress);
    point->LoadFromDir(*e.Child, progress);
  }
}

void TGrupo::LoadFromDir(const TStructuradir& node, TProgressSink* progress) {
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIEquals(ExtensionOf(e.Path), ".grp")) {
        LoadOptions(e.Path);
        StepOf(progress);
      }
      continue;
    }
    const std::string_view name = LastComponent(e.Path);
    if (AsciiIContains(name, "meas")) {
      Points->LoadFromDir(*e.Child, progress);
      StepOf(progress);
    } else if (AsciiIContains(name, "prog")) {
      Programs->LoadFromDir(*e.Child, progress);
      StepOf(progress);
    }
  }
}

void Tdatalogger::LoadFromStructure(const TStructuradir* root, TProgressSink* progress) {
  if (root == nullptr) return;
  Clear();
  for (const auto& e : root->Entries) {
    if (e.Child) {
      TGrupo* group = AddGroup(DecodeText(EntryName(e)));
      StepOf(progress);
      if (group != nullptr) group->LoadFromDir(*e.Child, progress);
    } else if (AsciiIEquals(ExtensionOf(e.Path), ".txt")) {
      LoadSystemFile(e.Path);
      StepOf(progress);
    }
  }
}

}  // namespace kyp
