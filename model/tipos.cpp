#include "model/tipos.h"

#include "files/text.h"

namespace kyp {

// ---- TCompoBase -------------------------------------------------------------------------------

void TCompoBase::SetName(std::string_view name) {
  if (!Renamable) return;
  Name = TruncateChars(name, kMaxGroupName);
}

// ---- TPrograma --------------------------------------------------------------------------------

TGrupo* TPrograma::GetGroup() const {
  const auto* list = dynamic_cast<const TListaProgramas*>(Owner);
  return list != nullptr ? list->Group : nullptr;
}

// ---- Tmedidabase ------------------------------------------------------------------------------

void Tmedidabase::SetName(std::string_view name) { Name = std::string(name); }

TGrupo* Tmedidabase::GetGroup() const {
  const auto* point = dynamic_cast<const TPuntodemedida*>(Owner);
  if (point == nullptr) return nullptr;
  const auto* list = dynamic_cast<const TlistaPuntoMedidas*>(point->Owner);
  return list != nullptr ? list->Group : nullptr;
}

// ---- TPuntodemedida ---------------------------------------------------------------------------

void TPuntodemedida::Add(std::unique_ptr<Tmedida> item) {
  if (item) Measurements.push_back(std::move(item));
}

Tmedida* TPuntodemedida::AddFromFile(const std::string& path) {
  auto m = std::make_unique<Tmedida>(this);
  m->LoadFromFile(path);
  Tmedida* raw = m.get();
  Add(std::move(m));
  return raw;
}

Tmedida* TPuntodemedida::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Measurements[static_cast<std::size_t>(index)].get();
}

TGrupo* TPuntodemedida::GetGroup() const {
  const auto* list = dynamic_cast<const TlistaPuntoMedidas*>(Owner);
  return list != nullptr ? list->Group : nullptr;
}

// ---- TListaProgramas --------------------------------------------------------------------------

TListaProgramas::TListaProgramas(TCompoBase* owner) : TCompoBase(owner), Group(dynamic_cast<TGrupo*>(owner)) {
  Name = "prog";
  Renamable = false;
}

void TListaProgramas::Add(std::unique_ptr<TPrograma> program) {
  if (program) Programs.push_back(std::move(program));
}

TPrograma* TListaProgramas::AddFromFile(const std::string& path) {
  auto p = std::make_unique<TPrograma>(this);
  p->LoadFromFile(path);
  TPrograma* raw = p.get();
  Add(std::move(p));
  return raw;
}

TPrograma* TListaProgramas::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Programs[static_cast<std::size_t>(index)].get();
}

// ---- TlistaPuntoMedidas -----------------------------------------------------------------------

TlistaPuntoMedidas::TlistaPuntoMedidas(TCompoBase* owner)
    : TCompoBase(owner), Group(dynamic_cast<TGrupo*>(owner)) {
  SetName("meas");
  Renamable = false;
}

void TlistaPuntoMedidas::Add(std::unique_ptr<TPuntodemedida> point) {
  if (point) Points.push_back(std::move(point));
}

TPuntodemedida* TlistaPuntoMedidas::AddPoint(std::string_view name) {
  auto p = std::make_unique<TPuntodemedida>(this);
  p->Name = std::string(name);
  TPuntodemedida* raw = p.get();
  Add(std::move(p));
  return raw;
}

TPuntodemedida* TlistaPuntoMedidas::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Points[static_cast<std::size_t>(index)].get();
}

bool TlistaPuntoMedidas::HasAnyMeasurement() const {
  for (const auto& p : Points)
    if (p->Count() > 0) return true;
  return false;
}

int TlistaPuntoMedidas::TotalMeasurementCount() const {
  int n = 0;
  for (const auto& p : Points) n += p->Count();
  return n;
}

void TlistaPuntoMedidas::CollectMeasurements(std::vector<std::pair<std::string, Tmedida*>>& list) const {
  for (const auto& p : Points)
    for (const auto& m : p->Measurements) list.emplace_back(m->Name, m.get());
}

// ---- TGrupo -----------------------------------------------------------------------------------

TGrupo::TGrupo(TCompoBase* owner)
    : TCompoBase(owner),
      Programs(std::make_unique<TListaProgramas>(this)),
      Points(std::make_unique<TlistaPuntoMedidas>(this)),
      Datalogger(dynamic_cast<Tdatalogger*>(owner)) {}

// ---- Tdatalogger ------------------------------------------------------------------------------

Tdatalogger::Tdatalogger(TCompoBase* owner) : TCompoBase(owner) {
  Name = "log";
  Renamable = false;
}

Tdatalogger::~Tdatalogger() {
  Clear();
}

void Tdatalogger::Clear() {
  Groups.clear();
  group_keys_.clear();
}

bool Tdatalogger::CanAddGroup(std::string_view name) const {
  if (CharCount(name) > kMaxGroupName) return false;
  // Groups is open to its users: the set answers only while it lists every group.
  if (group_keys_.size() != Groups.size()) {
    for (const auto& g : Groups)
      if (EqualsIgnoreCase(g->Name, name)) return false;
    return true;
  }
  return !group_keys_.contains(IgnoreCaseKey(name));
}

TGrupo* Tdatalogger::AddGroup(std::string_view name) {
  if (CharCount(name) > kMaxGroupName) return nullptr;
  if (group_keys_.size() != Groups.size()) {
    group_keys_.clear();
    for (const auto& g : Groups) group_keys_.insert(IgnoreCaseKey(g->Name));
  }
  if (!group_keys_.insert(IgnoreCaseKey(name)).second) return nullptr;
  auto g = std::make_unique<TGrupo>(this);
  g->SetName(name);
  Groups.push_back(std::move(g));
  return Groups.back().get();
}

}  // namespace kyp
