/*
 * Binds the proxy to a single Android invoker over the local SDK, built on the first call and
 * shared from then on.
 */
#include "game/services/bridge/tessro_proxy.h"

#include "game/services/bridge/daemon.h"
#include "game/services/bridge/invoker.h"
#include "game/services/local_sdk/local_sdk.h"

namespace com::tessro {

INativeInvoker& TessroProxy::invoker() {
  static android::Invoker invoker(LocalSdk::Instance());
  return invoker;
}

void TessroProxy::Init() {
  Daemon::Init();
  invoker().InitTessro();
}

}  // namespace com::tessro
