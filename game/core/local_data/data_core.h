#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <typeindex>

#include "game/core/singleton.h"

namespace Qel::Data {

class ABVersion;
class LocalIOManager;

enum class DataSource { FromNetwork, FromLocal, FromBoth };

class IModelNetwork {
 public:
  virtual ~IModelNetwork() = default;
};

/// Marks a class in `iocContainer` as a data model.
struct ModleAttribute {
  DataSource type = DataSource::FromNetwork;
  std::unique_ptr<IModelNetwork> (*make)() = nullptr;
};

/// Holds the data models, the local file store and the configuration variant.
class DataCore : public Singleton<DataCore> {
 public:
  DataCore();
  ~DataCore();

  /// Null when `T` is no model.
  template <class T>
  T* getNetworkProxy() const {
    const auto found = modelNet.find(typeid(T));
    return found == modelNet.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  void CreateABVersion();
  void ReadLocalFile() { DataReady = true; }

  LocalIOManager& ioMgr;
  /// Whether start-up has come far enough for the player to log in.
  std::atomic<bool> DataReady = false;
  std::unique_ptr<ABVersion> abVer;

 private:
  std::map<std::type_index, std::unique_ptr<IModelNetwork>> modelNet;
};

}  // namespace Qel::Data
