"""Courses and scorecards files written by Python's plistlib, and the time
plistlib takes to read and write them.

  plistlib_files.py make FOLDER ROUNDS   writes 200 courses and ROUNDS scorecards
  plistlib_files.py time FOLDER SCRATCH  reads both files, writes them to SCRATCH,
                                         prints the processor seconds of each
"""
import os
import plistlib
import sys
import time

COURSES = "com.veldstone.teebrook-courses.plist"
SCORECARDS = "com.veldstone.teebrook-scorecards.plist"


def courses(count=200):
    d = {"NumberOfCourses": count}
    for r in range(1, count + 1):
        d[f"CourseName-{r}"] = f"Course {r - 1:03d} Golf Club"
        for h in range(1, 19):
            d[f"HolePar{h}-{r}"] = str(3 + h % 3)
            d[f"HoleLength{h}-{r}"] = str(150 + h * 17)
            d[f"StrokeIndex{h}-{r}"] = str(h)
            d[f"HoleName{h}-{r}"] = f"Hole {h}"
        d[f"CourseAddress-{r}"] = f"{r} Fairway Road, Links Town"
        d[f"CoursePhoneNumber-{r}"] = "01234 567890"
        d[f"CourseRating-{r}"] = "70.9"
        d[f"CourseSlope-{r}"] = "120"
    return d


# About 79 entries a round: the header, four cells a hole, one comment and
# one weather flag, a tournament on every second round.
def scorecards(count, course_count=200):
    d = {"NumberOfScorecards": count}
    for r in range(1, count + 1):
        d[f"CourseText-{r}"] = f"Course {r % course_count:03d} Golf Club"
        d[f"DateText-{r}"] = f"20{10 + r % 17}-{1 + r % 12:02d}-{1 + r % 28:02d}"
        d[f"NameText-{r}"] = f"Player {r % 7}"
        d[f"HandicapText-{r}"] = str(r % 28)
        if r % 2:
            d[f"CompText-{r}"] = "Club Medal"
        for h in range(1, 19):
            d[f"Scores{h}-{r}"] = str(3 + (r + h) % 4)
            d[f"Putts{h}-{r}"] = str(1 + (r + h) % 3)
            d[f"GIR{h}-{r}"] = "Y" if (r + h) % 2 else "N"
            d[f"Fairway{h}-{r}"] = "F" if (r + h) % 3 else "RL"
        d[f"Comment{1 + r % 18}-{r}"] = "Drive left, chip on"
        if r % 10 == 0:
            d[f"CommentsTotal-{r}"] = "Steady round"
        d[f"Sun-{r}"] = "Y"
    return d


def make(folder, rounds):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, COURSES), "wb") as f:
        plistlib.dump(courses(), f)
    with open(os.path.join(folder, SCORECARDS), "wb") as f:
        plistlib.dump(scorecards(rounds), f)


def timed(folder, scratch):
    os.makedirs(scratch, exist_ok=True)
    start = time.process_time()
    read = []
    for name in (COURSES, SCORECARDS):
        with open(os.path.join(folder, name), "rb") as f:
            read.append(plistlib.load(f))
    middle = time.process_time()
    for name, d in zip((COURSES, SCORECARDS), read):
        with open(os.path.join(scratch, name), "wb") as f:
            plistlib.dump(d, f)
    end = time.process_time()
    print(f"{middle - start:.6f} {end - middle:.6f}")


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]))
    else:
        timed(sys.argv[2], sys.argv[3])
