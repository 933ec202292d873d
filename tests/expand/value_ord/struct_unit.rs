struct W;
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for W<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
