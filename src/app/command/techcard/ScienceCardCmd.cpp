/*
 * Builds the tech-card requests and turns their answers into plain structs, keeping nothing
 * between messages. An operation is written field by field into the body because it carries a
 * list, a draw goes out as a small record, and the draw-state request passes a null body. On the
 * way back a CmdReply ties a module and action to a reader, which decodes the body under a message
 * name and hands the record to a converter.
 */
#include "app/command/techcard/ScienceCardCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ScienceCardCmd {

namespace {

constexpr const char* kOperatePB = "tutorial.TitanTechCardOperatePB";
constexpr const char* kDrawPB = "tutorial.TitanTechCardDrawPB";
namespace gc = globalcmd;

OperateReply operateOf(const plat::Record& r) {
    return {plat::field<int64_t>(r, "err", 0), plat::field<int64_t>(r, "type", 0),
            objectIdField(recordField(r, "targetCardID"))};
}

// Serves both draw answers, so the fields one of them doesn't carry simply stay 0.
DrawReply drawOf(const plat::Record& r) {
    return {plat::field<int64_t>(r, "err", 0), plat::field<int64_t>(r, "type", 0), plat::field<int64_t>(r, "times", 0),
            plat::field<int64_t>(r, "free", 0)};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("ScienceCard"); }

void sendRequestChangeScienceCard(int64_t type, std::optional<ObjectIdPair> target,
                                  const std::vector<ObjectIdPair>& materials) {
    // Written with no record: the materials are a list.
    static const plat::pb::WriteFields operate(kOperatePB, {"type", "targetCardID", "materialCardIDList"});
    CmdPB::sendpbbody(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE, operate,
                      [&](plat::pb::BodyWriter& w) {
                          // The first argument of a write is a position in the name list above: 0
                          // is type, 1 targetCardID, 2 materialCardIDList. Reordering the names
                          // means renumbering these writes.
                          w.whole(0, type);
                          bodyfields::writeObjectId(w, 1, target.value_or(ObjectIdPair{}));
                          // One write at position 2 per material: three cards give three entries,
                          // and an empty vector writes nothing.
                          for (const ObjectIdPair& m : materials) bodyfields::writeObjectId(w, 2, m);
                      });
}

void sendRequestScienceCardLottery(int64_t kind, int64_t times) {
    CmdPB::sendpbtable(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW,
                       {{"type", kind}, {"times", times}}, kDrawPB);
}

void sendRequestScienceCardLotteryInfo() {
    CmdPB::sendcmdcallback(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW_DATA, nullptr);
}

std::optional<OperateReply> readTitanTechCardOperatePB(plat::CommandMessage& m) {
    return CmdPB::readbody(kOperatePB, m, operateOf);
}
std::optional<DrawReply> readTitanTechCardDrawPB(plat::CommandMessage& m) {
    return CmdPB::readbody(kDrawPB, m, drawOf);
}

constinit const CmdReply<OperateReply> OperateBack{
    gc::CMD_TITANTECHCARD_MODULE, gc::STC_REQUEST_TITANTECHCARD_OPERATE_BACK, readTitanTechCardOperatePB};
constinit const CmdReply<DrawReply> DrawBack{gc::CMD_TITANTECHCARD_MODULE, gc::STC_REQUEST_TITANTECHCARD_DRAW_BACK,
                                             readTitanTechCardDrawPB};
// Shares DrawBack's reader and differs in the action number alone.
constinit const CmdReply<DrawReply> DrawDataBack{gc::CMD_TITANTECHCARD_MODULE,
                                                 gc::STC_REQUEST_TITANTECHCARD_DRAW_DATA_BACK, readTitanTechCardDrawPB};

namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.ScienceCardCmd"};
}  // namespace

}  // namespace varo::ScienceCardCmd
