/*
 * Registers the waiting cover, which closes itself on entry unless the global wait flag is set.
 */
#include "game/ui/system/plain_panels.h"

#include "game/data/state/global_data_source.h"

namespace {

const auto kRegistered = Ludra::ControllerType::Of<WaitUI>(Ludra::UITag::WaitUI);

}  // namespace

void WaitUI::OnEnter() {
  if (!GlobalDataSource::Instance().isWait) Close();
}
