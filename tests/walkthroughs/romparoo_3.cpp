/*
 * Steers a level with three bubbles and a pointing hand through one rule table. A figure usually
 * takes two rules: an order or the hand leads to a press, and once the figure is carried, the
 * hand's frame selects the drop target. Objects such as food and hoops take a single bring rule
 * that names both source and target. No state is stored between rules, so each sight has to
 * recognise its moment from the screen alone.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The three helpers differ only in the bubble they read. They sit in an unnamed namespace, so
// other walkthroughs can define helpers of the same name without a clash at link time.
Sight lumiWants(std::string order) { return wish("hintH", std::move(order)); }
// Orders read here start with the letters of the one who asks, as in b_chilli, c_milk or
// rx_cookie, and must be spelled in full because nothing is added to them.
Sight petWants(std::string order) { return wish("hint", std::move(order)); }
// Reads hintF, which serves the j_ and l_ orders below.
Sight palWants(std::string order) { return wish("hintF", std::move(order)); }

// One label can appear in two places: r_tramp in the bubble presses bunny2, and r_tramp on the
// hand while Dbunny1 is carried drops it on hitTrampL. The hand's labels do not give the target's
// number either, since drop_jake31 leads to hitJake3 but drop_jake3 to hitJake4. Two labels,
// drop_babyT and drop_baby3, share hitBaby3. Dtweedy1 has a single destination and so needs no
// hand. The muffins all travel as Dmuffin, yet h_muffin3 takes muffin4, because muffin3 belongs to
// j_muffin. lostOnTick works out to 9300.
const Registered kBackyard({
    .module = "Romparoo",
    .level = 3,
    .points = 4500,
    .lostOnTick = 300 * 31,
    .winPose = 14,
    .rules{
        // Whoever is in hand goes where the hand points.
        {carrying("Dbaby1") && shows("hand", "drop_baby2"), dropOn("hitBaby2")},
        {carrying("Dbaby1") && shows("hand", "drop_baby5"), dropOn("hitBaby5")},
        {carrying("Dbaby1") && (shows("hand", "drop_babyT") || shows("hand", "drop_baby3")),
         dropOn("hitBaby3")},
        {carrying("Dbaby1") && shows("hand", "drop_baby4"), dropOn("hitBaby4")},
        {carrying("Dbaby1") && shows("hand", "drop_babyR"), dropOn("hitBabyR")},
        {carrying("Dbaby1") && shows("hand", "drop_baby6"), dropOn("hitBaby6")},
        {carrying("Dbird1") && shows("hand", "drop_bird1"), dropOn("hitSwing1")},
        {carrying("Dcharlie") && shows("hand", "drop_bird2"), dropOn("hitSwing2")},
        {carrying("Dbunny1") && shows("hand", "r_tramp"), dropOn("hitTrampL")},
        {carrying("Dcat1") && shows("hand", "c_tramp"), dropOn("hitTrampR")},
        {carrying("Dcat1") && shows("hand", "drop_catR"), dropOn("hitCatR")},
        {carrying("Droxy1") && shows("hand", "drop_roxyR"), dropOn("hitRoxyR")},
        {carrying("Dbunny1") && shows("hand", "drop_bunnyT"), dropOn("tub")},
        {carrying("Dtommy1") && shows("hand", "drop_tommyT"), dropOn("tub")},
        {carrying("Dtweedy1"), dropOn("tub")},
        {carrying("Djake") && shows("hand", "drop_jake2"), dropOn("hitJake2")},
        {carrying("Djake") && shows("hand", "drop_trampJ"), dropOn("hitTrampJ")},
        {carrying("Djake") && shows("hand", "drop_jake31"), dropOn("hitJake3")},
        {carrying("Djake") && shows("hand", "drop_jakeR"), dropOn("hitJakeR")},
        {carrying("Djake") && shows("hand", "drop_jake3"), dropOn("hitJake4")},
        {carrying("Dliam") && shows("hand", "drop_liam3"), dropOn("hitLiam3")},
        {carrying("Dliam") && shows("hand", "drop_liam4"), dropOn("hitLiam4")},
        {carrying("Dgift") && shows("hand", "drop_gift"), dropOn("hitGift2")},

        // Things to bring.
        {lumiWants("h_muffin1"), bring("muffin1", "baby6.hit").as("Dmuffin")},
        {lumiWants("h_muffin2"), bring("muffin2", "baby6.hit").as("Dmuffin")},
        {lumiWants("h_muffin3"), bring("muffin4", "baby6.hit").as("Dmuffin")},
        {lumiWants("h_fish"), bring("fish1", "hitTramp")},
        {lumiWants("h_hoop"), bring("hoopF", "baby3")},
        {petWants("b_chilli"), bring("chilli", "bird1")},
        {petWants("b_chilli1"), bring("chilli1", "swing1").as("Dchilli")},
        {petWants("b_chilli2"), bring("chilli2", "swing2").as("Dchilli")},
        {petWants("c_milk"), bring("milk", "cat3")},
        {petWants("rx_cookie"), bring("cookie", "roxy1")},
        {petWants("r_carrot"), bring("carrot", "bunny3")},
        {palWants("j_muffin"), bring("muffin3", "jake4.hit").as("Dmuffin")},
        {palWants("j_juice"), bring("juice", "jake4.hit")},
        {palWants("l_sandwich"), bring("sandwich", "liam3")},
        {palWants("l_hoop"), bring("hoop", "liam4")},

        // Whom to take, and what to press.
        {lumiWants("h_baby1") || lumiWants("h_baby5"), press("baby6")},
        {lumiWants("h_baby7"), press("baby2")},
        {lumiWants("h_baby2") || lumiWants("h_baby4"), press("baby5")},
        {lumiWants("h_baby3") || lumiWants("h_baby9"), press("baby3")},
        {lumiWants("h_baby8") || lumiWants("h_ribbon"), press("baby4")},
        {lumiWants("h_gift"), press("hitGift")},
        {lumiWants("h_gift1"), press("hitGift1")},
        {shows("hand", "open_door"), press("gate")},
        {shows("hand", "pick_jake"), press("jake1")},
        {shows("hand", "pick_liam"), press("liam1")},
        {petWants("b_bird1"), press("bird1")},
        {petWants("r_tramp"), press("bunny2")},
        {petWants("c_tramp"), press("cat2")},
        {petWants("ch_bird21"), press("hitCharlie")},
        {petWants("c_ribbon"), press("cat3")},
        {petWants("rx_ribbon"), press("roxy1")},
        {petWants("r_tub"), press("bunny3")},
        {petWants("t_tub"), press("tommy1")},
        {palWants("j_tramp") || palWants("j_jake2"), press("jake2")},
        {palWants("j_jake3"), press("jake5")},
        {palWants("j_ribbon"), press("jake3")},
        {palWants("l_tweedy"), press("tweedy1")},
        {palWants("l_liam3"), press("liam3")},
        {palWants("l_tommy"), press("hitTommy")},
    },
});

}  // namespace
}  // namespace glowbox
