#pragma once
// How the help movies are cut: the frame rate and the length of each part. The content test checks the movies
// against these numbers.
namespace helpgen {

constexpr int kMovieFps = 12;
constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 240;
constexpr int kTitleFrames = 24;
constexpr int kStepFrames = 24;
constexpr int kSteps = 4;
constexpr int kFinaleFrames = 48;
constexpr int kMovieFrames = kTitleFrames + kSteps * kStepFrames + kFinaleFrames;

} // namespace helpgen
