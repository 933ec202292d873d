use alloc::borrow::Cow;
use alloc::vec::Vec;

use crate::{EncodingRules, Tag, Tags};

/// Whether a SET orders its components by the values they hold: DER places an untagged CHOICE by
/// the tag of the alternative it holds (X.690 10.3), so with one of several tags among the
/// components the order is known only at run time.
#[must_use]
pub const fn orders_by_value(components: &[Tags]) -> bool {
    let mut index = 0;
    while index < components.len() {
        if !matches!(components[index], Tags::One(_)) {
            return true;
        }
        index += 1;
    }
    false
}

/// The order in which DER writes a SET's components: the canonical order of their tags, where an
/// untagged CHOICE stands by the tag of the value it holds, which `value_tag` gives for each
/// component index (nothing for an absent value, which is not written).
pub fn encoding_order(
    components: &'static [Tags],
    canonical_order: &'static [usize],
    value_tag: impl Fn(usize) -> Option<Tag>,
) -> Cow<'static, [usize]> {
    if !orders_by_value(components) {
        return Cow::Borrowed(canonical_order);
    }
    let rank = |index: usize| match components[index] {
        Tags::One(tag) => tag.canonical_rank(),
        tags => value_tag(index).map_or(tags.smallest_rank(), Tag::canonical_rank),
    };
    let mut order: Vec<usize> = (0..components.len()).collect();
    order.sort_by_key(|&index| rank(index));
    Cow::Owned(order)
}

/// Whether a component of `tag` may follow one of `previous` in a SET read under `rules`: DER
/// keeps them in ascending order of their tags, BER in any.
#[must_use]
pub fn follows_in_set(rules: EncodingRules, previous: Option<Tag>, tag: Tag) -> bool {
    rules == EncodingRules::Ber
        || previous.map_or(true, |previous| {
            previous.canonical_rank() < tag.canonical_rank()
        })
}
