/*
 * Turns a talent or hero record into plain values for display: text keys, seconds and flags, with
 * no widget touched. The time rules all rest on remainingOf, which maps a missing record and a
 * spent one alike to 0, so the callers need a single test for "still running".
 */
#include "app/views/hero/HeroTalentRules.h"

#include "app/config/ltable/HeroLT.h"
#include "app/constant/whole/Queues.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/TalentItem.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroViewRules.h"

namespace varo::herotalent {

int64_t remainingOf(const TalentItem& talent) {
    return talent.timeInfo_ && talent.timeInfo_->remaining > 0 ? talent.timeInfo_->remaining : 0;
}

bool effectRuns(const TalentItem& talent) {
    // A positive remainder proves that timeInfo_ is set, so the queue test that dereferences it
    // has to come last.
    return talent.timer_ && remainingOf(talent) > 0 &&
           talent.timeInfo_->queueCate == WholeDefine::QueueType::SkillUseProQue;
}

PopUpLine popUpLine(const TalentItem& talent) {
    PopUpLine line{};
    if (talent.activation_) {
        line.timeKey = "hero_talent_cooldown";
        line.seconds = int64_t(HeroLT::getSkillCDTime(talent.talentID_));
        line.buttonKey = "items_lab_use";
    } else {
        line.timeKey = "hero_talent_unlearn";
        line.seconds = 0;
        line.buttonKey = "hero_talent_see";
    }
    line.buttonEnabled = true;
    // Overrides the idle line set above: with 30 seconds left even an activated talent shows 30
    // and a disabled button, not its full cool-down.
    if (const int64_t left = remainingOf(talent); left > 0) {
        line.timeKey = talent.timeInfo_->queueCate == WholeDefine::QueueType::SkillUseProQue
                           ? "hero_talent_use_cooldown_ing"
                           : "hero_talent_cooldown_ing";
        line.seconds = left;
        line.buttonEnabled = false;
        line.counting = true;
    }
    return line;
}

StarUpButton starUpButton(const HeroItem& hero, double ownPieces, double neededPieces) {
    StarUpButton b{};
    b.showStars = hero.star_ > 0;
    if (b.showStars) {
        b.key = "hero_talent_upgrade_star";
    } else if ((b.castleLevel = heroview::unlockLevel(hero.ObjectID_))) {
        b.key = "hero_unlock_by_level";
    } else {
        b.key = "hero_unlock_immediately";
    }
    b.enabled = hero.star_ < 5 && ownPieces >= neededPieces;
    // Must follow the branches above, which have already given a five-star hero the upgrade key.
    if (hero.star_ >= 5) b.key = "hero_talent_max_level";
    return b;
}

std::string nameWithLevel(const std::string& name, int64_t level) {
    return i18nText("name_level", {{"name", name}, {"level", std::to_string(level)}});
}

}  // namespace varo::herotalent
