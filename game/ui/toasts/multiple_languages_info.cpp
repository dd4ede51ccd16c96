/*
 * Builds the two constant tables of texts for rating and rewards, keyed by language. Both start
 * from a literal list and pass through WithSimplifiedChinese, which adds the one language not
 * written out. The second table then takes its gift text from the first, so the first must be
 * complete by then. All of this happens during static initialization, before main runs, and the
 * tables do not change afterwards. Static objects in other source files should not read them while
 * being initialized themselves, as the order between files is not fixed.
 */
#include "game/ui/toasts/multiple_languages_info.h"

using engine::Language;

namespace {

// Takes the table by value, so it can add to it and hand it back while the caller's list stays a
// plain literal. It is a template because the two tables hold different text types. Callers have
// to name that type, since it cannot be deduced from a braced list.
template <class Texts>
std::map<Language, Texts> WithSimplifiedChinese(std::map<Language, Texts> texts) {
  // Copies the whole Chinese entry, so a change to that row reaches both keys. A row written for
  // ChineseSimplified in a list would be overwritten here. The Chinese row is required: without
  // it, at() throws, and during static initialization that ends the program before main.
  texts[Language::ChineseSimplified] = texts.at(Language::Chinese);
  return texts;
}

/// Both prompts end in the same gift.
std::map<Language, LanguageInfo> WithGiftTexts(std::map<Language, LanguageInfo> texts) {
  // Each language of the shorter table must also be in languageDic, or at() throws at startup.
  // Extra languages in languageDic do no harm, as only the given table is walked. Any giveHints
  // written in the shorter rows would be replaced here; the German row, for example, gets the
  // German gift text of the first table.
  for (auto& [language, info] : texts) info.giveHints = MultipleLanguagesInfo::languageDic.at(language).giveHints;
  return texts;
}

}  // namespace

// Each row fills the fields of LanguageInfoNewVersion by position, with thirteen strings in the
// same order for every language. A new field therefore belongs in the same place in every row.
// Take care with the commas: two string literals without one between them are joined into a single
// text, which moves all later texts one field forward and leaves the last one empty, without an
// error. If a language is listed twice, the map keeps only one of the rows. The table is constant,
// so it has to be read with find or at, not with square brackets.
const std::map<Language, LanguageInfoNewVersion> MultipleLanguagesInfo::languageDic =
    WithSimplifiedChinese<LanguageInfoNewVersion>({
        {Language::English,
         {"If you like this game, please rate it. Thanks!", "Rate It", "Later",
          "Well done! Here's a gift for you, and wish you have a good time!", "Rate",
          "Thank you for rating, please rate us.",
          "Thank you for your rating and we will keep improving the quality of the game.", "Congratulation", "Equip",
          "Watching Video", "Ads preparing ...", "Watch the video to get advanced weapons", "Watching Video Rewards"}},
        {Language::German,
         {"Wenn dir das Spiel gefällt, bewerte es bitte. Danke!", "Rate It", "Später",
          "Gut gemacht! Hier ist ein Geschenk. Viel Spaß!", "Bewerten", "Danke! Bitte bewerte uns.",
          "Danke für deine Bewertung. Wir verbessern das Spiel weiter.", "Glückwunsch", "Ausrüsten", "Video ansehen",
          "Werbung wird geladen ...", "Sieh das Video für bessere Waffen", "Video-Belohnungen"}},
        {Language::Russian,
         {"Если вам нравится игра, оцените её. Спасибо!", "Оценить", "Позже",
          "Отлично! Вот ваш подарок. Приятной игры!", "Оценить", "Спасибо! Пожалуйста, оцените нас.",
          "Спасибо за оценку! Мы продолжим улучшать игру.", "Поздравляем", "Выбрать", "Смотреть видео",
          "Загрузка рекламы ...", "Посмотрите видео и получите мощное оружие", "Награды за видео"}},
        {Language::French,
         {"Si ce jeu vous plaît, notez-le. Merci !", "Noter", "Plus tard",
          "Bravo ! Voici un cadeau. Amusez-vous bien !", "Noter", "Merci ! Laissez-nous une note.",
          "Merci pour votre note. Nous continuerons à améliorer le jeu.", "Félicitations", "Équiper", "Voir la vidéo",
          "Chargement de la pub ...", "Regardez la vidéo pour de meilleures armes", "Récompenses vidéo"}},
        {Language::Chinese,
         {"如果喜欢这款游戏，请给个评分，谢谢！", "去评分", "以后再说", "干得好！送你一份礼物，祝你玩得开心！", "评分",
          "感谢支持，请为我们评分。", "感谢你的评分，我们会继续改进游戏。", "恭喜", "装备", "观看视频", "广告准备中...",
          "观看视频获得高级武器", "视频奖励"}},
        {Language::ChineseTraditional,
         {"如果喜歡這款遊戲，請給個評分，謝謝！", "去評分", "以後再說", "做得好！送你一份禮物，祝你玩得開心！", "評分",
          "感謝支持，請為我們評分。", "感謝你的評分，我們會繼續改進遊戲。", "恭喜", "裝備", "觀看影片", "廣告準備中...",
          "觀看影片獲得高級武器", "影片獎勵"}},
        {Language::Korean,
         {"게임이 마음에 드시면 평가해 주세요. 감사합니다!", "평가하기", "나중에",
          "잘했어요! 선물을 드릴게요. 즐거운 시간 보내세요!", "평가", "감사합니다. 평가를 남겨 주세요.",
          "평가 감사합니다. 계속 개선하겠습니다.", "축하합니다", "장착", "동영상 보기", "광고 준비 중...",
          "동영상을 보고 고급 무기를 받으세요", "동영상 보상"}},
        {Language::Dutch,
         {"Vind je dit spel leuk? Beoordeel het dan. Bedankt!", "Beoordelen", "Later",
          "Goed gedaan! Hier is een cadeau. Veel plezier!", "Beoordeel", "Bedankt! Geef ons een beoordeling.",
          "Bedankt voor je beoordeling. We blijven het spel verbeteren.", "Gefeliciteerd", "Uitrusten",
          "Video bekijken", "Advertentie laden ...", "Bekijk de video voor betere wapens", "Videobeloningen"}},
        {Language::Portuguese,
         {"Se gosta deste jogo, avalie-o. Obrigado!", "Avaliar", "Depois",
          "Muito bem! Aqui está um presente. Divirta-se!", "Avaliar", "Obrigado! Deixe a sua avaliação.",
          "Obrigado pela avaliação. Vamos continuar a melhorar o jogo.", "Parabéns", "Equipar", "Ver vídeo",
          "A preparar anúncio ...", "Veja o vídeo para ganhar armas avançadas", "Recompensas de vídeo"}},
        {Language::Japanese,
         {"気に入ったら評価をお願いします！", "評価する", "あとで", "お見事！プレゼントをどうぞ。楽しんでください！",
          "評価", "ありがとうございます。評価をお願いします。", "評価ありがとうございます。今後も改善を続けます。",
          "おめでとう", "装備", "動画を見る", "広告を準備中...", "動画を見て強力な武器を入手", "動画の報酬"}},
        {Language::Spanish,
         {"Si te gusta el juego, valóralo. ¡Gracias!", "Valorar", "Más tarde",
          "¡Bien hecho! Aquí tienes un regalo. ¡Diviértete!", "Valorar", "¡Gracias! Déjanos tu valoración.",
          "Gracias por tu valoración. Seguiremos mejorando el juego.", "Enhorabuena", "Equipar", "Ver vídeo",
          "Preparando anuncio ...", "Mira el vídeo para conseguir armas avanzadas", "Premios por vídeo"}},
        {Language::Italian,
         {"Se ti piace il gioco, valutalo. Grazie!", "Valuta", "Più tardi",
          "Ben fatto! Ecco un regalo. Buon divertimento!", "Valuta", "Grazie! Lasciaci una valutazione.",
          "Grazie per la valutazione. Continueremo a migliorare il gioco.", "Complimenti", "Equipaggia",
          "Guarda il video", "Annuncio in arrivo ...", "Guarda il video per ottenere armi avanzate", "Premi video"}},
        {Language::Arabic,
         {"إذا أعجبتك اللعبة، يرجى تقييمها. شكرًا!", "قيّمها", "لاحقًا", "أحسنت! هذه هدية لك، استمتع بوقتك!", "تقييم",
          "شكرًا لك، يرجى تقييمنا.", "شكرًا على تقييمك، سنواصل تحسين اللعبة.", "تهانينا", "تجهيز", "مشاهدة الفيديو",
          "جارٍ تحضير الإعلان ...", "شاهد الفيديو للحصول على أسلحة متقدمة", "مكافآت الفيديو"}},
        {Language::Vietnamese,
         {"Nếu bạn thích trò chơi, hãy đánh giá nhé. Cảm ơn!", "Đánh giá", "Để sau",
          "Giỏi lắm! Đây là quà của bạn. Chúc vui vẻ!", "Đánh giá", "Cảm ơn! Hãy đánh giá chúng tôi.",
          "Cảm ơn bạn đã đánh giá. Chúng tôi sẽ tiếp tục cải thiện.", "Chúc mừng", "Trang bị", "Xem video",
          "Đang tải quảng cáo ...", "Xem video để nhận vũ khí cao cấp", "Thưởng xem video"}},
        {Language::Indonesian,
         {"Jika suka game ini, beri nilai. Terima kasih!", "Beri Nilai", "Nanti",
          "Bagus! Ini hadiah untukmu. Selamat bermain!", "Nilai", "Terima kasih! Beri kami nilai.",
          "Terima kasih atas penilaianmu. Kami akan terus meningkatkan game ini.", "Selamat", "Pakai", "Tonton Video",
          "Menyiapkan iklan ...", "Tonton video untuk mendapat senjata canggih", "Hadiah Video"}},
        {Language::Turkish,
         {"Oyunu beğendiysen lütfen puan ver. Teşekkürler!", "Puan Ver", "Sonra",
          "Aferin! İşte hediyen. İyi eğlenceler!", "Puanla", "Teşekkürler! Lütfen bize puan ver.",
          "Puanın için teşekkürler. Oyunu geliştirmeye devam edeceğiz.", "Tebrikler", "Kuşan", "Video İzle",
          "Reklam hazırlanıyor ...", "Gelişmiş silahlar için videoyu izle", "Video Ödülleri"}},
        {Language::Thai,
         {"หากชอบเกมนี้ โปรดให้คะแนน ขอบคุณ!", "ให้คะแนน", "ภายหลัง", "เยี่ยมมาก! นี่คือของขวัญ ขอให้สนุก!", "ให้คะแนน",
          "ขอบคุณ โปรดให้คะแนนเรา", "ขอบคุณสำหรับคะแนน เราจะพัฒนาเกมต่อไป", "ยินดีด้วย", "สวมใส่", "ดูวิดีโอ", "กำลังเตรียมโฆษณา ...",
          "ดูวิดีโอเพื่อรับอาวุธขั้นสูง", "รางวัลจากวิดีโอ"}},
        {Language::Finnish,
         {"Jos pidät pelistä, arvostele se. Kiitos!", "Arvostele", "Myöhemmin",
          "Hienoa! Tässä lahja sinulle. Pidä hauskaa!", "Arvostele", "Kiitos! Anna meille arvosana.",
          "Kiitos arviostasi. Jatkamme pelin parantamista.", "Onnittelut", "Ota käyttöön", "Katso video",
          "Mainosta ladataan ...", "Katso video ja saat parempia aseita", "Videopalkinnot"}},
    });

// Must stay below languageDic: objects in one source file are initialized from top to bottom, and
// WithGiftTexts reads that table. The names run crosswise, as this table holds the plain
// LanguageInfo while languageDic holds LanguageInfoNewVersion. The rows give a question and its
// two answers, and giveHints is filled in afterwards. ChineseSimplified is added by the inner
// call, before the outer one looks up gift texts, which works because languageDic has been given
// the same key. To add a language, write its row in languageDic as well.
const std::map<Language, LanguageInfo> MultipleLanguagesInfo::languageDicNewVersion =
    WithGiftTexts(WithSimplifiedChinese<LanguageInfo>({
        {Language::English, {"Do you like this game?", "Like", "Dislike"}},
        {Language::German, {"Gefällt dir das Spiel?", "Ja", "Nein"}},
        {Language::Russian, {"Вам нравится игра?", "Да", "Нет"}},
        {Language::French, {"Aimez-vous ce jeu ?", "Oui", "Non"}},
        {Language::Chinese, {"你喜欢这款游戏吗？", "喜欢", "不喜欢"}},
        {Language::ChineseTraditional, {"你喜歡這款遊戲嗎？", "喜歡", "不喜歡"}},
        {Language::Korean, {"이 게임이 마음에 드시나요?", "좋아요", "싫어요"}},
        {Language::Dutch, {"Vind je dit spel leuk?", "Ja", "Nee"}},
        {Language::Portuguese, {"Gosta deste jogo?", "Gosto", "Não gosto"}},
        {Language::Japanese, {"このゲームは好きですか？", "好き", "好きではない"}},
        {Language::Spanish, {"¿Te gusta este juego?", "Me gusta", "No me gusta"}},
        {Language::Italian, {"Ti piace questo gioco?", "Mi piace", "Non mi piace"}},
        {Language::Arabic, {"هل تعجبك هذه اللعبة؟", "تعجبني", "لا تعجبني"}},
        {Language::Vietnamese, {"Bạn có thích trò chơi này?", "Thích", "Không thích"}},
        {Language::Indonesian, {"Kamu suka game ini?", "Suka", "Tidak suka"}},
        {Language::Turkish, {"Bu oyunu beğendin mi?", "Beğendim", "Beğenmedim"}},
        {Language::Thai, {"คุณชอบเกมนี้ไหม", "ชอบ", "ไม่ชอบ"}},
        {Language::Finnish, {"Pidätkö tästä pelistä?", "Pidän", "En pidä"}},
    }));
