#include "progression/MissionFactory.h"

#include <array>
#include <string>

#include "engine/Debug.h"
#include "storage/GameStats.h"

namespace {

struct Row {
    TItems type;
    int ammount;  // for the beat-the-best-score rows, unused: the target comes from the profile
    bool isInOneRun;
};

constexpr bool RUN = true;
constexpr bool SET = false;  // counted since the set began
// The beat-the-best-score mission.
constexpr Row BEST = {TItems::HIGHSCORE, 0, RUN};

// clang-format off
constexpr std::array<Row, MissionFactory::MISSION_COUNT> CATALOGUE = {{
    /*  0 */ {TItems::COINS, 30, SET},                         {TItems::SCORE, 200, SET},                      {TItems::COLLECT_POWER_UP, 2, SET},
    /*  1 */ {TItems::GEMS, 3, SET},                           {TItems::DAILY_LETTER, 3, SET},                 {TItems::NEW_SP_GAME, 3, SET},
    /*  2 */ {TItems::DAILY_CHALLENGE, 1, SET},                {TItems::COLLECT_SHIELD, 2, RUN},               {TItems::COLLECT_WINGS, 3, SET},
    /*  3 */ BEST,                                             {TItems::CH_GAME_SEND, 1, SET},                 {TItems::CONTINUE_GAME, 3, SET},
    /*  4 */ {TItems::SPEND_COINS, 200, SET},                  {TItems::SCORE, 200, RUN},                      {TItems::COLLECT_SNAIL, 2, RUN},
    /*  5 */ {TItems::SPEND_GEMS, 10, SET},                    {TItems::NEW_CH_GAME, 2, SET},                  {TItems::CH_GAME_WON, 1, SET},
    /*  6 */ {TItems::COLLECT_SCORE_DOUBLER, 3, RUN},          {TItems::DAILY_CHALLENGE_IN_A_ROW, 2, SET},     {TItems::DONT_DIE_IN_CH_GAME, 2, SET},
    /*  7 */ {TItems::CH_GAME_SEND, 3, SET},                   {TItems::COINS, 70, RUN},                       {TItems::GEMS, 3, RUN},
    /*  8 */ {TItems::DAILY_LETTER, 4, RUN},                   {TItems::CH_GAME_WON_IN_A_ROW, 3, SET},         {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 2, SET},
    /*  9 */ BEST,                                             {TItems::COLLECT_SCORE_DOUBLER, 10, SET},       {TItems::CONTINUE_GAME, 4, RUN},
    /* 10 */ {TItems::DAILY_CHALLENGE, 5, SET},                {TItems::COLLECT_SHIELD, 5, RUN},               {TItems::DONT_DIE_IN_CH_GAME, 2, SET},
    /* 11 */ {TItems::GEMS, 25, SET},                          {TItems::COLLECT_POWER_UP, 20, SET},            {TItems::CH_GAME_SEND, 3, SET},
    /* 12 */ {TItems::SPEND_COINS, 5000, SET},                 {TItems::DAILY_LETTER, 10, SET},                BEST,
    /* 13 */ {TItems::NEW_SP_GAME, 20, SET},                   {TItems::SPEND_GEMS, 30, SET},                  {TItems::CH_GAME_WON_IN_A_ROW, 3, SET},
    /* 14 */ {TItems::COLLECT_WINGS, 4, RUN},                  {TItems::COLLECT_SNAIL, 15, SET},               {TItems::DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /* 15 */ {TItems::NEW_CH_GAME, 5, SET},                    {TItems::CH_GAME_WON, 3, SET},                  {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 3, SET},
    /* 16 */ {TItems::COINS, 5000, SET},                       {TItems::COLLECT_SHIELD, 25, SET},              {TItems::SCORE, 300000, SET},
    /* 17 */ {TItems::COLLECT_POWER_UP, 8, RUN},               {TItems::NEW_SP_GAME, 25, SET},                 {TItems::CH_GAME_SEND, 3, SET},
    /* 18 */ {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 5, SET},   {TItems::COLLECT_WINGS, 5, RUN},                {TItems::SPEND_GEMS, 30, SET},
    /* 19 */ {TItems::SPEND_COINS, 10000, SET},                {TItems::CONTINUE_GAME, 15, SET},               BEST,
    /* 20 */ {TItems::DAILY_CHALLENGE, 7, SET},                {TItems::COLLECT_SNAIL, 5, RUN},                {TItems::DONT_DIE_IN_CH_GAME, 3, SET},
    /* 21 */ {TItems::NEW_CH_GAME, 7, SET},                    {TItems::COLLECT_SCORE_DOUBLER, 5, RUN},        {TItems::CH_GAME_WON, 4, SET},
    /* 22 */ {TItems::GEMS, 5, RUN},                           {TItems::DAILY_CHALLENGE_IN_A_ROW, 5, SET},     {TItems::CH_GAME_WON_IN_A_ROW, 3, SET},
    /* 23 */ {TItems::COLLECT_SHIELD, 5, RUN},                 {TItems::COLLECT_WINGS, 5, RUN},                {TItems::COLLECT_SCORE_DOUBLER, 5, RUN},
    /* 24 */ {TItems::COINS, 350, RUN},                        {TItems::DAILY_LETTER, 20, SET},                {TItems::CH_GAME_WON_IN_A_ROW, 3, SET},
    /* 25 */ {TItems::SCORE, 10000, RUN},                      {TItems::COLLECT_SNAIL, 15, SET},               {TItems::NEW_SP_GAME, 10, SET},
    /* 26 */ {TItems::COLLECT_POWER_UP, 35, SET},              {TItems::CH_GAME_WON, 5, SET},                  {TItems::DONT_DIE_IN_CH_GAME, 3, SET},
    /* 27 */ {TItems::NEW_CH_GAME, 5, SET},                    {TItems::SPEND_COINS, 50000, SET},              {TItems::DAILY_CHALLENGE, 5, SET},
    /* 28 */ {TItems::CONTINUE_GAME, 7, RUN},                  {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 2, SET}, {TItems::DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /* 29 */ {TItems::SPEND_GEMS, 35, SET},                    {TItems::COINS, 5000, SET},                     {TItems::DAILY_LETTER, 4, RUN},
    /* 30 */ {TItems::GEMS, 30, SET},                          {TItems::NEW_CH_GAME, 5, SET},                  {TItems::CH_GAME_SEND, 4, SET},
    /* 31 */ {TItems::COLLECT_POWER_UP, 15, RUN},              {TItems::SCORE, 100000, SET},                   {TItems::CH_GAME_WON_IN_A_ROW, 3, SET},
    /* 32 */ {TItems::NEW_SP_GAME, 15, SET},                   {TItems::COLLECT_SCORE_DOUBLER, 25, SET},       {TItems::COLLECT_SHIELD, 25, SET},
    /* 33 */ {TItems::DONT_DIE_IN_CH_GAME, 3, SET},            {TItems::CH_GAME_WON, 5, SET},                  {TItems::SPEND_COINS, 100000, SET},
    /* 34 */ {TItems::COLLECT_SNAIL, 5, RUN},                  {TItems::COLLECT_WINGS, 25, SET},               {TItems::DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /* 35 */ {TItems::DAILY_CHALLENGE, 5, SET},                {TItems::SPEND_GEMS, 35, SET},                  {TItems::CONTINUE_GAME, 7, RUN},
    /* 36 */ {TItems::COINS, 450, RUN},                        {TItems::COINS, 10000, SET},                    {TItems::CH_GAME_SEND, 5, SET},
    /* 37 */ {TItems::CH_GAME_WON, 5, SET},                    {TItems::COLLECT_POWER_UP, 50, SET},            {TItems::DAILY_LETTER, 25, SET},
    /* 38 */ {TItems::GEMS, 7, RUN},                           {TItems::COLLECT_SCORE_DOUBLER, 5, RUN},        {TItems::CH_GAME_WON_IN_A_ROW, 5, SET},
    /* 39 */ {TItems::GEMS, 100, SET},                         {TItems::COLLECT_SHIELD, 5, RUN},               BEST,
}};
// clang-format on

}  // namespace

Mission MissionFactory::CreateMission(int i) const {
    if (i < 0) {
        Debug::Log("'i' SHOULDN'T BE SMALLER THAN 0!!!");
        i = 0;
    }
    if (i >= MISSION_COUNT) {
        int wrapped = (i - WRAP_START) % (MISSION_COUNT - WRAP_START) + WRAP_START;
        Debug::Log("i: " + std::to_string(i) + " is too big, so transform it to: " + std::to_string(wrapped));
        i = wrapped;
    }
    if (i >= MISSION_COUNT) {  // cannot happen after the wrap; kept as the catalogue's last resort
        Debug::Log("ERROR!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! NO MISSION FOR i: " +
                   std::to_string(i));
        return Mission(TItems::SCORE, true, 1000000);
    }
    const Row& row = CATALOGUE[static_cast<std::size_t>(i)];
    if (row.type == TItems::HIGHSCORE) return CreateBeatTheHighScoreMisson();
    return Mission(row.type, row.isInOneRun, row.ammount);
}

Mission MissionFactory::CreateBeatTheHighScoreMisson() const {
    // The run controller creates the profile before the missions; should it not exist yet, the stored
    // profile is loaded as a normal (not demo) one.
    GameStats* profile = GameStats::gs();
    int best = profile ? profile->Highscore : GameStats::GetGameStats(false).Highscore;
    Debug::Log("HS: " + std::to_string(best));
    return Mission(TItems::HIGHSCORE, true, best + 1);
}

Mission MissionFactory::GenerateTestMission(int i) const {
    switch (((i % 3) + 3) % 3) {
        case 0:
            return Mission(TItems::COINS, false, 5);
        case 1:
            return Mission(TItems::SCORE, true, 100);
        default:
            return Mission(TItems::COLLECT_POWER_UP, false, 1);
    }
}
