#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace {
// Keeps its constructor and init private, as the game's two-step nodes do,
// and writes down what it saw when.
class MadeProbe : public plat::Node {
    friend plat::NodeMaker;

public:
    std::vector<std::string> journal;
    std::string kept;
    std::string setBeforeInit;

private:
    MadeProbe() { journal.push_back("constructed"); }
    void init(std::string text, int count) {
        journal.push_back("init " + text + " " + std::to_string(count) + " after '" + setBeforeInit + "'");
        kept = std::move(text);
    }
};
}  // namespace

TEST(NodeMaker, TheStepRunsOnTheNewNodeBeforeInitAndAMovedArgumentIsMovedOnlyByInit) {
    std::string text = "banner";
    std::string textDuringStep;
    auto node = plat::makeNode<MadeProbe>(plat::beforeInit([&](MadeProbe& n) {
                                              n.journal.push_back("step");
                                              n.setBeforeInit = "title";
                                              // Still whole here, and what the step adds reaches init
                                              // (a callback that names the node is made this way).
                                              textDuringStep = text;
                                              text += "!";
                                          }),
                                          std::move(text), 3);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->journal, (std::vector<std::string>{"constructed", "step", "init banner! 3 after 'title'"}));
    EXPECT_EQ(textDuringStep, "banner");
    EXPECT_EQ(node->kept, "banner!");

    auto plain = plat::makeNode<MadeProbe>(std::string("plain"), 1);
    EXPECT_EQ(plain->journal, (std::vector<std::string>{"constructed", "init plain 1 after ''"}));
}

namespace {
// A base that takes its own arguments, and a class that hands them on and
// keeps its constructor private.
class KindBase : public plat::Node {
protected:
    explicit KindBase(std::string kind) : kind_(std::move(kind)) {}

public:
    std::string kind_;
};
class ArgumentProbe : public KindBase {
    friend plat::NodeMaker;

public:
    std::vector<std::string> journal;

private:
    ArgumentProbe(std::string kind, int size) : KindBase(std::move(kind)) {
        journal.push_back("constructed " + kind_ + " " + std::to_string(size));
    }
    void init(const std::string& title) { journal.push_back("init " + title + " of " + kind_); }
};
}  // namespace

TEST(NodeMaker, TheConstructorsArgumentsReachItBeforeTheStepAndInit) {
    std::string kind = "barracks";
    auto node = plat::makeNode<ArgumentProbe>(
        plat::constructWith(std::move(kind), 4),
        plat::beforeInit([](ArgumentProbe& n) { n.journal.push_back("step " + n.kind_); }), std::string("troops"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->journal,
              (std::vector<std::string>{"constructed barracks 4", "step barracks", "init troops of barracks"}));
    // Held as any node: a weak callback finds it.
    EXPECT_EQ(node->weak_from_this().lock(), node);

    auto plain = plat::makeNode<ArgumentProbe>(plat::constructWith(std::string("wall"), 1), std::string("traps"));
    EXPECT_EQ(plain->journal, (std::vector<std::string>{"constructed wall 1", "init traps of wall"}));
}
