enum N {}
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for N<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        match (self, other) {
            _ => {
                let variant_index = |value: &Self| -> usize { match *value {} };
                ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))
            }
        }
    }
}
