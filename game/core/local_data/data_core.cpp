/*
 * Makes one model of each exported "Qel.Data" class that is annotated as coming from the network,
 * and files it under its exact type, by which `getNetworkProxy` finds it.
 */
#include "game/core/local_data/data_core.h"

#include "game/core/install/ab_version.h"
#include "game/core/local_data/device_info.h"
#include "game/core/local_data/local_io_manager.h"
#include "game/core/utils/ioc_container.h"

namespace Qel::Data {

DataCore::DataCore() : ioMgr(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())) {
  iocContainer::initialize();
  for (const ExportedType& type : iocContainer::ScanForAnnotatedClasses("Qel.Data")) {
    const auto* model = std::any_cast<ModleAttribute>(&type.annotation);
    if (model && model->type == DataSource::FromNetwork) modelNet[type.type] = model->make();
  }
  iocContainer::deInitialize();
}

// Defined here because destroying `abVer` needs the complete `ABVersion`, which the header only
// declares.
DataCore::~DataCore() = default;

void DataCore::CreateABVersion() { abVer = std::make_unique<ABVersion>(); }

}  // namespace Qel::Data
