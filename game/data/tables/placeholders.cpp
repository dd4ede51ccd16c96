#include "game/data/tables/placeholders.h"

#include "engine/scene/registration.h"

GameResLoader& GameResLoader::Instance() {
  static GameResLoader instance;
  return instance;
}

ENGINE_REGISTER(PlayerMeshLoader);
