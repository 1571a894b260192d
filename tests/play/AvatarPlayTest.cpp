/*
 * Plays the avatar screen by touch and reads the outcome from the record. The fixture brings each
 * test to that screen with a player who has neither name nor gender, and the tests then cover
 * names that are refused, names kept as typed, and the choices of each gender. Proceed is the way
 * out, and it needs a name that is more than blanks.
 */
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class AvatarCreation : public testing::Test {
protected:
    void SetUp() override
    {
        StoreReturningPlayer(game, {{"username", nullptr}, {"avatarGender", nullptr}});
        game.Tap("StartGame");
        ArriveAt(game, "AvatarCreation");
    }

    /// The gender, head, body and legs in the record.
    Json Worn()
    {
        const Json record = game.Record();
        Json worn;
        // A choice not made yet is null in the record and becomes "" here, so the list has four
        // entries in a fixed order and can be compared whole.
        for (const char* key : {"avatarGender", "avatarHead", "avatarBody", "avatarLeg"})
            worn.push_back(record[key].is_null() ? Json("") : record[key]);
        return worn;
    }

    GameClient game;
};

TEST_F(AvatarCreation, ThereIsNoWayOnWithoutAName)
{
    // Blanks, and the spaces that draw nothing or draw wide: no-break, zero-width and ideographic.
    for (const char* blank : {"   ", "\u00a0\u200b\u3000", " \u3000 "}) {
        game.Tap("NameField");
        game.Type(blank);
        game.Tap("Proceed");
        game.WaitForText("Gamertag name is required !");
        game.PressKey("Escape");
        game.Wait(2);
        EXPECT_EQ(game.Status().menu, "AvatarCreation") << blank;
    }
}

// A name is text: its brackets are drawn as typed, never read as colour.
TEST_F(AvatarCreation, ANameIsShownAsItWasTyped)
{
    game.Tap("NameField");
    game.Type("[FF0000]Ace[-]");
    game.Tap("Proceed");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.TextOf("GamerTag"), "[FF0000]Ace[-]");
    EXPECT_EQ(game.Record()["username"], "[FF0000]Ace[-]");
}

TEST_F(AvatarCreation, EachGenderKeepsItsChoicesAndTheLastSurviveAPowerCut)
{
    EXPECT_EQ(Worn()[1], "male_head_blaze");
    game.Tap("Item-2");
    game.Tap("Body");
    const Json man = {"Male", "male_head_ace", "male_body_street", ""};
    EXPECT_EQ(Worn(), man);

    game.Tap("ButtonChangeAvatarGender");
    game.Tap("Item-1");
    // The new gender starts without the man's choices. The body page is still the open one, so
    // Item-1 picks a body and the head stays empty.
    const Json woman = {"Female", "", "female_body_racer", ""};
    EXPECT_EQ(Worn(), woman);
    game.Tap("ButtonChangeAvatarGender");
    EXPECT_EQ(Worn(), man);
    game.Tap("ButtonChangeAvatarGender");

    game.Tap("NameField");
    game.Type(" Yūki ");
    game.Tap("Proceed");
    // Killed without a quit, so the name and choices must already be on disk. The spaces around
    // the name are dropped, its "ū" is kept.
    game.Kill();
    game.Relaunch();
    GoToMainMenu(game);
    EXPECT_EQ(Worn(), woman);
    EXPECT_EQ(game.Record()["username"], "Yūki");
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
