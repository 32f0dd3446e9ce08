#include "model/import.h"

#include <memory>

#include "files/folder_listing.h"
#include "files/paths.h"
#include "files/structuradir.h"
#include "files/text.h"
#include "model/data_blocks.h"
#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

FolderListing FilesOf(const TStructuradir& node) {
  FolderListing files;
  files.reserve(node.Entries.size());
  for (const auto& e : node.Entries)
    if (!e.Child) files.push_back(e.Path);
  return files;
}

// Why AddGroup refused the folder at path: the name's length, or the earlier group it equals.
TImportProblem SkippedGroup(const Tdatalogger& datalogger, const std::string& path, std::string_view name) {
  namespace tx = ui_text;
  std::string why(tx::kGroupNameTooLong);
  for (const auto& g : datalogger.Groups)
    if (EqualsIgnoreCase(g->Name, name)) why = std::string(tx::kGroupNameTaken) + " " + g->Name + ")";
  std::string message = std::string(tx::kSkippedGroupFolder) + " " + PathForMessage(path) + " " + why;
  return {TImportProblem::Kind::SkippedGroup, path, std::move(message)};
}

}  // namespace

bool AnyDamagedFile(const TImportProblems& problems) {
  for (const TImportProblem& p : problems)
    if (p.What == TImportProblem::Kind::DamagedFile) return true;
  return false;
}

TImportProblems ImportFolder(Tdatalogger& datalogger, const std::string& folder, TProgressSink* progress) {
  // A typo must not look like an empty card. An empty path is the current folder.
  RequireReadableFolder(folder.empty() ? "." : folder);
  const std::unique_ptr<TStructuradir> root = ScanDatalogger(folder);
  PruneGroupFolders(*root);
  if (progress != nullptr) progress->Begin(CountEntries(root.get()));
  return datalogger.LoadFromStructure(root.get(), progress);
}

void TPuntodemedida::LoadFromDir(const TStructuradir& node, TLoadRun& run) {
  const FolderListing files = FilesOf(node);
  const CompanionIndex companions(files);
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIContains(ExtensionOf(e.Path), "mes")) {
        auto m = std::make_unique<Tmedida>(this);
        if (run.ReadFile(e.Path, [&] { m->LoadFromFile(e.Path, companions); })) Add(std::move(m));
      }
    }
    run.Step();
  }
}

void TListaProgramas::LoadFromDir(const TStructuradir& node, TLoadRun& run) {
  for (const auto& e : node.Entries) {
    if (e.Child) continue;
    auto p = std::make_unique<TPrograma>(this);
    if (run.ReadFile(e.Path, [&] { p->LoadFromListedFile(e.Path); })) Add(std::move(p));
    run.Step();
  }
}

void TlistaPuntoMedidas::LoadFromDir(const TStructuradir& node, TLoadRun& run) {
  for (const auto& e : node.Entries) {
    if (!e.Child) continue;
    TPuntodemedida* point = AddPoint(DecodeText(EntryName(e)));
    run.Step();
    point->LoadFromDir(*e.Child, run);
  }
}

void TGrupo::LoadFromDir(const TStructuradir& node, TLoadRun& run) {
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIEquals(ExtensionOf(e.Path), ".grp")) {
        run.ReadFile(e.Path, [&] { LoadOptions(e.Path); });
        run.Step();
      }
      continue;
    }
    const std::string_view name = LastComponent(e.Path);
    if (AsciiIContains(name, "meas")) {
      Points->LoadFromDir(*e.Child, run);
      run.Step();
    } else if (AsciiIContains(name, "prog")) {
      Programs->LoadFromDir(*e.Child, run);
      run.Step();
    }
  }
}

TImportProblems Tdatalogger::LoadFromStructure(const TStructuradir* root, TProgressSink* progress) {
  if (root == nullptr) return {};
  Clear();
  TLoadRun run(progress);
  for (const auto& e : root->Entries) {
    if (e.Child) {
      const std::string name = DecodeText(EntryName(e));
      TGrupo* group = AddGroup(name);
      if (group == nullptr) run.Problems.push_back(SkippedGroup(*this, e.Path, name));
      run.Step();
      if (group != nullptr) group->LoadFromDir(*e.Child, run);
    } else if (AsciiIEquals(ExtensionOf(e.Path), ".txt")) {
      run.ReadFile(e.Path, [&] { LoadSystemFile(e.Path); });
      run.Step();
    }
  }
  return std::move(run.Problems);
}

}  // namespace kyp
