struct V<T> { x: T }
// ---- expands to ----
#[automatically_derived]
impl<T> ::quarn::ValueOrd for V<T> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.x.quarn_cmp(&other.x)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
