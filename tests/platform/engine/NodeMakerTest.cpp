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
