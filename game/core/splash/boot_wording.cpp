/*
 * Finds a translation by its English text in a table built into the program, so that it needs no
 * file to be loaded.
 */
#include "game/core/splash/boot_wording.h"

namespace {

// One text in each language, with the English as its key. The views point at string literals,
// which last as long as the program.
struct Wording {
  std::string_view en, de, es, zh;
};

// Keep these in step with the splash and start-up failure screens; the language table holds the same words.
constexpr Wording kWordings[] = {
    {"LOADING...", "LÄDT...", "CARGANDO...", "加载中..."},
    {"PLAY", "SPIELEN", "JUGAR", "开始"},
    {"TARGET SHOOTING", "ZIELSCHIESSEN", "TIRO AL BLANCO", "靶场射击"},
    {"CANNOT START", "START NICHT MÖGLICH", "NO SE PUEDE INICIAR", "无法启动"},
    {"The game data could not be installed. Free some storage and start again, or reinstall the game.",
     "Die Spieldaten konnten nicht installiert werden. Gib etwas Speicher frei und starte neu, oder installiere das "
     "Spiel neu.",
     "No se pudieron instalar los datos del juego. Libera espacio y vuelve a empezar, o reinstala el juego.",
     "游戏数据无法安装。请释放一些存储空间后重新启动，或重新安装游戏。"},
    {"QUIT", "BEENDEN", "SALIR", "退出"},
};

}  // namespace

// The match is exact, capitals included: "PLAY" in German gives "SPIELEN", while "Play" gives
// nothing.
std::optional<std::string_view> BootWording(std::string_view english, engine::Language language) {
  using engine::Language;
  for (const Wording& wording : kWordings) {
    if (wording.en != english) continue;
    switch (language) {
      case Language::German: return wording.de;
      case Language::Spanish: return wording.es;
      // Both Chinese settings share the simplified wording.
      case Language::Chinese:
      case Language::ChineseSimplified: return wording.zh;
      // English ends here as well, although its row was found.
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}
