#pragma once
// How the help movies are cut: the frame rate, the picture size and the length of each part. The content test
// checks the movies against these numbers.
namespace helpgen {

constexpr int kMovieFps = 12;
// The size the help window shows a movie at on a 1280 x 1024 screen (its movie area, 976 x 896, fitted at 4:3):
// there a movie is shown pixel for pixel.
constexpr int kMovieWidth = 976;
constexpr int kMovieHeight = 732;
constexpr int kTitleFrames = 24;
constexpr int kStepFrames = 24;
constexpr int kSteps = 4;
constexpr int kFinaleFrames = 48;
constexpr int kMovieFrames = kTitleFrames + kSteps * kStepFrames + kFinaleFrames;

} // namespace helpgen
