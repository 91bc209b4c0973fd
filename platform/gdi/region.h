// Regions: sets of pixels as rectangles, for clipping, update regions and
// what waits to be presented.
//
// A region is kept as Cairo's and Pixman's are, in y-x bands: rectangles
// sorted by top, then by left; every rectangle of a band has the band's top
// and bottom; the rectangles of a band neither overlap nor touch; and two
// bands that touch do not cover the same columns (they would be one). So a
// set of pixels has one form only, and regions compare by their rectangles.
//
// The window manager makes and drops dozens of small regions at every
// scroll step. A dropped region is kept with the memory its rectangles had,
// for the next one made: once a few have been made, making a region and
// growing it take nothing from the allocator.
#pragma once

#include <cairo.h>

namespace platform {

struct Region;

Region* RegionCreate();
// Empty when the rectangle is.
Region* RegionCreateRectangle(const cairo_rectangle_int_t* rect);
// The union of `count` rectangles, which may overlap.
Region* RegionCreateRectangles(const cairo_rectangle_int_t* rects, int count);
Region* RegionCopy(const Region* region);
void RegionDestroy(Region* region);

bool RegionIsEmpty(const Region* region);
// All zero for an empty region.
void RegionGetExtents(const Region* region, cairo_rectangle_int_t* extents);
int RegionNumRectangles(const Region* region);
void RegionGetRectangle(const Region* region, int index, cairo_rectangle_int_t* rect);
bool RegionContainsPoint(const Region* region, int x, int y);
// Whether any pixel of the rectangle is in the region.
bool RegionOverlapsRectangle(const Region* region, const cairo_rectangle_int_t* rect);
bool RegionEqual(const Region* a, const Region* b);

void RegionTranslate(Region* region, int dx, int dy);
void RegionUnion(Region* region, const Region* other);
void RegionUnionRectangle(Region* region, const cairo_rectangle_int_t* rect);
void RegionIntersect(Region* region, const Region* other);
void RegionIntersectRectangle(Region* region, const cairo_rectangle_int_t* rect);
void RegionSubtract(Region* region, const Region* other);
void RegionSubtractRectangle(Region* region, const cairo_rectangle_int_t* rect);

}  // namespace platform
