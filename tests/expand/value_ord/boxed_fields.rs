struct Node { value: Box<Filter>, next: Option<Box<Node>> }
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for Node<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.value.quarn_cmp(&other.value)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match self.next.as_deref().map(::quarn::EncodeRef).quarn_cmp(&other.next.as_deref().map(::quarn::EncodeRef))? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
