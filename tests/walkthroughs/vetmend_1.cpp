/*
 * Works through a level whose orders are spread over five bubbles, lhint, hint, rhint, bhint and
 * jhint, and mixed with bare hand cues and buttons. Bring rules name source, target and copy,
 * while the rules at the top cover the same carries from the copy's side, so a carry can go on
 * when its order is no longer visible. The name given to as must therefore match the one tested by
 * carrying.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Dfriends is the copy to watch, as four sources share it: hitFriends goes to merry,
// merry.merryhit to hitFriends, LLJ to hitcar and pickthem to dropthem. In mid-carry only the
// hand's label tells these apart, for instance hand_friendsdrop for hitFriends. Dliam and
// Dliamtommy have one drop target each and need no hand. hand_car drops the friends on hitcar,
// whereas hand_car1 and hand_car11 press it. Dtommy and Droxy can both end on hitroxydrop.
// lostOnTick works out to 6000.
const Registered kPark({
    .module = "Vetmend",
    .level = 1,
    .points = 2500,
    .lostOnTick = 240 * 25,
    .winPose = 1,
    .rules{
        // A pick-up often hides the bubble; the hand then shows where the copy goes.
        {carrying("Dliam"), dropOn("hitLiamSaw")},
        {carrying("Dlumi1") && shows("hand", Frame("hand_slide")), dropOn("hitLumiSlide")},
        {carrying("Dlumi1") && shows("hand", Frame("hand_lumidrop")), dropOn("hitfloor")},
        {carrying("Dliamtommy"), dropOn("hitfloor1")},
        {carrying("Dfriends") && shows("hand", Frame("hand_merry")), dropOn("merry")},
        {carrying("Dfriends") && shows("hand", Frame("hand_friendsdrop")), dropOn("hitFriends")},
        {carrying("Dfriends") && shows("hand", Frame("hand_car")), dropOn("hitcar")},
        {carrying("Dfriends") && shows("hand", Frame("dropthem")), dropOn("dropthem")},
        {carrying("Droxy") && shows("hand", Frame("hand_swing")), dropOn("hitswing")},
        {carrying("Droxy") && shows("hand", Frame("hand_roxydrop")), dropOn("hitroxydrop")},
        {carrying("Dtommy") && shows("hand", Frame("hand_tommyDrop")), dropOn("hitroxydrop")},
        {wish("lhint", "h_seesaw"), bring("liam1", "hitLiamSaw").as("Dliam")},
        {wish("lhint", "h_tommy"), bring("tommy1", "hitTommySaw").as("Dtommy")},
        {wish("hint", "h_bunny"), bring("bunny1", "lumi1.babyhit").as("Dbunny")},
        {wish("hint", "h_slide"), bring("lumi1.babyhit", "hitLumiSlide").as("Dlumi1")},
        {wish("hint", "h_click1"), press("lumi2.lumihit")},
        {wish("hint", "h_lumi"), bring("lumi2", "hitfloor").as("Dlumi1")},
        {wish("lhint", "h_liam"), bring("seesaw.liamhit", "hitfloor1").as("Dliamtommy")},
        {wish("hint", "h_skipping"), bring("skipping", "lumi3.lumihit")},
        {wish("hint", "h_click"), press("lumi3")},
        {wish("hint", "h_friends"), bring("hitFriends", "merry").as("Dfriends")},
        {seen("merryhand") && pressable("hitmerry"), press("hitmerry")},
        {wish("rhint", "h_swing"), bring("roxy3.roxyhit", "hitswing").as("Droxy")},
        {shows("hand", Frame("hand_pickTommy")), bring("tommy1", "hitroxydrop").as("Dtommy")},
        {wish("bhint", "h_ball"), bring("ball", "bunny1")},
        {shows("hand", Frame("hand_roxyCharlie")), press("hitroxycharlie")},
        {shows("hand", Frame("hand_pickFriends")), bring("merry.merryhit", "hitFriends").as("Dfriends")},
        {wish("hint", "h_bunny1"), bring("bunny1", "lumi3.lumihit").as("Dbunny")},
        {wish("lhint", "h_tommy1"), bring("tommy3", "liam1.liamhit").as("Dtommy")},
        {wish("jhint", "h_roxy1"), bring("roxyhit", "hitroxydrop").as("Droxy")},
        {wish("jhint", "h_charlie1"), bring("charlie1.charliehit", "jack1.jakehit").as("Dcharlieleg")},
        {pressable("plussign"), press("plussign")},
        {shows("hand", Frame("hand_car1")), press("hitcar")},
        {wish("hint", "h_friends1"), bring("LLJ", "hitcar").as("Dfriends")},
        {shows("hand", Frame("hand_car11")), press("hitcar")},
        {shows("hand", Frame("pickthem")), bring("pickthem", "dropthem").as("Dfriends")},
        {seen("btnInShop"), press("btnInShop")},
    },
});

}  // namespace
}  // namespace glowbox
